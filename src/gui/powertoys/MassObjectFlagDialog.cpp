/*
 * Builds the mass flag dialog for objects. The base dialog lists each object of the session's
 * model by vnum and short description. Two flag rows are added to it: one for extra flags, keyed
 * "extra", and one for wear flags, keyed "wear".
 */
#include "gui/powertoys/MassObjectFlagDialog.h"

#include "core/Session.h"
#include "gui/base/Document.h"

namespace area {

MassObjectFlagDialog::MassObjectFlagDialog(Document& document, Interaction& interaction,
                                           QWidget* parent)
    : MassFlagDialog(document, interaction, tr("Mass object flag modify"), tr("Objects:"),
                     RecordListSource::of(document.session().model.objects, &Object::vnum,
                                          &Object::shortDescription),
                     parent) {
    setObjectName("massObjectFlagDialog");
    addFlagRow(MassFlagField::ObjectExtra, tr("Extra Flag to add/remove:"), "extra");
    addFlagRow(MassFlagField::ObjectWear, tr("Wear Flag to add/remove:"), "wear");
}

} // namespace area
