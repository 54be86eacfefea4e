#pragma once

// Reading shared by the line layouts of ROM, Merc and SMAUG: record parts they write alike.

#include "core/convert/SourceArea.h"
#include "core/convert/SourceSections.h"
#include "core/convert/SourceStream.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace area::convert {

// Notes a field as lost unless it is empty or holds `nothing` (what the source writes for
// "none").
void lose(std::vector<SourceLost>& lost, std::string field, std::string value,
          std::string_view nothing = {});

// Bits as text for the report: "3|19".
std::string flagsText(const std::vector<int>& bits);

// "{ 5 35} Hatchet  Midgaard": the level range, the creator and the name.
void splitCredits(std::string_view credits, SourceArea& out);

// The mobile's vnum, keywords and its three descriptions.
void readRecordStrings(SourceStream& in, const RecordPiece& record, SourceMobile& mobile);

// An object's applies, extra descriptions and what else follows its fixed lines.
// An object's "A" (apply) or "E" (extra description) line after its letter; false for
// another letter. The line layouts of every dialect write both alike.
bool readApplyOrExtra(SourceStream& in, const std::string& letter, SourceObject& object);
void readObjectTail(SourceStream& in, SourceObject& object, bool rom);

// A room's exits, extra descriptions and other lines up to its S; in-room resets (the
// modified SMAUG's R lines) go to `resets`.
void readRoomTail(SourceStream& in, SourceRoom& room, Family family,
                  std::vector<SourceReset>* resets = nullptr);

// A mud program ("> trigger ...~ commands~" up to "|"), read and named.
std::string readProgram(SourceStream& in);

void readHelps(const SectionPiece& section, SourceArea& out, bool withTime);
void readResetLines(const SectionPiece& section, SourceArea& out);
void readShopLines(const SectionPiece& section, SourceArea& out);
void readSpecialLines(const SectionPiece& section, SourceArea& out);
// A section this game has no counterpart for, reported whole.
void dropSection(const SectionPiece& section, SourceArea& out);

// Each record of a section of records, read from its own text.
void forEachRecord(const SectionPiece& section, SourceArea& out, ConvertedKind kind,
                   const std::function<void(SourceStream&, const RecordPiece&)>& read);

// One reset line ("M 0 3000 1 3001 * the mayor"), or nullopt for a comment or an S.
SourceReset parseResetLine(std::string_view line, std::size_t lineNo);

} // namespace area::convert
