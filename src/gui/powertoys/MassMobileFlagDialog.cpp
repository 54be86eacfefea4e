/*
 * Builds the mass flag dialog for mobiles. The base dialog lists each mobile of the session's
 * model by vnum and short description. Two flag rows are added to it: one for ACT flags, keyed
 * "act", and one for AFF flags, keyed "affect".
 */
#include "gui/powertoys/MassMobileFlagDialog.h"

#include "core/Session.h"
#include "gui/base/Document.h"

namespace area {

MassMobileFlagDialog::MassMobileFlagDialog(Document& document, Interaction& interaction,
                                           QWidget* parent)
    : MassFlagDialog(document, interaction, tr("Mass mob flag modify"), tr("Mobs:"),
                     RecordListSource::of(document.session().model.mobiles, &Mobile::vnum,
                                          &Mobile::shortDescription),
                     parent) {
    setObjectName("massMobileFlagDialog");
    addFlagRow(MassFlagField::MobileAct, tr("ACT Flag to add/remove:"), "act");
    addFlagRow(MassFlagField::MobileAffect, tr("AFF Flag to add/remove:"), "affect");
}

} // namespace area
