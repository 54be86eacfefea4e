#pragma once

// The writer's section emitters, called in file order by writeArea.

#include "core/format/TextOut.h"
#include "core/model/AreaModel.h"

namespace area::detail {

void writeAreaHeader(const AreaHeader& header, TextOut& out);
void writeAreaData(const AreaData& data, TextOut& out);
void writeHelps(const std::vector<HelpEntry>& helps, TextOut& out);
void writeMobiles(std::vector<Mobile>& mobiles, TextOut& out);
void writeObjects(const std::vector<Object>& objects, TextOut& out);
void writeRooms(std::vector<Room>& rooms, TextOut& out);
void writeResets(AreaModel& model, TextOut& out);
void writeShops(const std::vector<Shop>& shops, TextOut& out);
void writeSpecials(const std::vector<Special>& specials, TextOut& out);

} // namespace area::detail
