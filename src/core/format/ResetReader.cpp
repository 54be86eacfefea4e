#include "core/format/ResetLines.h"
#include "core/format/SectionReaders.h"
#include "core/format/WrittenForm.h"

namespace area::detail {

namespace {

// Keeps a line no reset takes under the mobile reset above it (placed among its equipment),
// or before the first M line; a run of such lines stays one piece.
class ResetKeeper {
  public:
    ResetKeeper(AreaModel& model, ReadContext& context) : model_(model), context_(context) {}

    void keep(std::string_view line, std::size_t offset) {
        bool underMob = !model_.mobResets.empty();
        std::vector<UnreadLines>& target =
            underMob ? model_.mobResets.back().unread : model_.unreadResetLines;
        std::size_t after = underMob ? model_.mobResets.back().equipment.size() : 0;
        if (!target.empty() && target.back().after == after && lastEnd_ == offset) {
            target.back().text.append(line).append(kCrLf);
            ++runLines_;
        } else {
            flush();
            target.push_back({after, std::string(line).append(kCrLf)});
            runStart_ = offset;
            runLines_ = 1;
        }
        lastEnd_ = offset + line.size() + kCrLf.size();
    }
    void flush() {
        if (runLines_ > 0)
            context_.keptLines(runStart_, runLines_, "no reset reads");
        runLines_ = 0;
    }

  private:
    AreaModel& model_;
    ReadContext& context_;
    std::size_t lastEnd_ = std::string::npos;
    std::size_t runStart_ = 0;
    std::size_t runLines_ = 0;
};

// The line is kept beside the fields only when the writer's line would lose something it
// holds. Only E and G lines have no comment.
template <class Record>
void keepLineIfWrittenOtherwise(Record& record, std::string_view line, const std::string& written,
                                CommentField comment = CommentField::AfterStar) {
    if (!writtenFormKeeps(line, written, comment))
        record.line = line;
}

// The fields of a reset line that hold numbers: all it has.
std::size_t numberCount(char letter) {
    return letter == 'G' || letter == 'R' ? 2 : 3;
}

} // namespace

void readResetSection(LineCursor& cursor, AreaModel& model, ReadContext& context) {
    ResetKeeper keeper(model, context);
    std::string anchor; // the mobile of the nearest M line above
    // Equipment under an M line that was kept stays with it, not with the mobile before.
    bool mobKept = false;
    forEachSectionLine(cursor, "S", [&](std::string_view line, std::size_t offset) {
        ResetLineStart start = resetLineStart(line);
        std::string_view rest = line.substr(start.restAt);
        // A line of words where a reset has numbers is not read as numbers: it is kept as it
        // stands.
        if (start.letter != 0 &&
            wordsWhereNumbersAre(splitLineFields(rest, numberCount(start.letter)).fields)) {
            mobKept = mobKept || start.letter == 'M';
            keeper.keep(line, offset);
            return;
        }
        bool read = true;
        switch (start.letter) {
        case 'M': {
            mobKept = false;
            MobReset& reset = model.mobResets.emplace_back(parseMobReset(rest));
            keepLineIfWrittenOtherwise(reset, line, mobResetLine(reset));
            anchor = reset.mobVnum;
            break;
        }
        case 'E':
        case 'G': {
            // Equipment before the first M line has no mobile to belong to; under a kept M line
            // it is kept with it.
            if (model.mobResets.empty() || mobKept) {
                read = false;
                break;
            }
            EquipReset& eq = model.mobResets.back().equipment.emplace_back(
                parseEquipReset(rest, start.letter == 'G'));
            keepLineIfWrittenOtherwise(eq, line, equipResetLine(normalizedEquip(eq)),
                                       CommentField::None);
            break;
        }
        case 'O':
        case 'P': {
            auto& list = start.letter == 'O' ? model.groundObjectResets : model.containerResets;
            GroundObjectReset& reset = list.emplace_back(parseObjectReset(rest));
            reset.anchorMobVnum = anchor;
            keepLineIfWrittenOtherwise(reset, line, objectResetLine(start.letter, reset));
            break;
        }
        case 'D': {
            DoorReset& reset = model.doorResets.emplace_back(parseDoorReset(rest));
            keepLineIfWrittenOtherwise(reset, line, doorResetLine(reset));
            break;
        }
        case 'R': {
            RandomExitReset& reset =
                model.randomExitResets.emplace_back(parseRandomExitReset(rest));
            keepLineIfWrittenOtherwise(reset, line, randomExitResetLine(reset));
            break;
        }
        default:
            read = false;
        }
        if (read)
            context.recordRead();
        else
            keeper.keep(line, offset);
    });
    keeper.flush();
}

} // namespace area::detail
