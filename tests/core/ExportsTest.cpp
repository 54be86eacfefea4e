// The mob program skeleton and the objects table, byte for byte, and their writing.

#include "core/powertoys/Exports.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace area;
namespace fs = std::filesystem;

namespace {

// Only the vnum and short description matter to the skeleton, so everything else stays default.
Mobile mobile(const std::string& vnum, const std::string& shortDescription) {
    Mobile m;
    m.vnum = vnum;
    m.shortDescription = shortDescription;
    return m;
}

Object object(const std::string& vnum, const std::string& shortDescription,
              const std::string& itemType, const std::string& wearFlags,
              std::vector<Apply> applies = {}) {
    // Weight is fixed at 12 so that every row's Weight column is known in advance.
    Object o;
    o.vnum = vnum;
    o.shortDescription = shortDescription;
    o.itemType = itemType;
    o.wearFlags = wearFlags;
    o.weight = "12";
    o.applies = std::move(applies);
    return o;
}

TEST(Exports, SkeletonHasOneEmptyProgramPerMobile) {
    AreaModel model;
    // With no mobiles the skeleton is just the CR LF and the closing S.
    EXPECT_EQ(mobSkeletonText(model), "\r\nS");
    model.mobiles = {mobile("3001", "the guard"), mobile("3002", "a rat")};
    EXPECT_EQ(mobSkeletonText(model), "*3001 = the guard\r\nbegin 3001\r\nT ER\r\nC PCT < 10\r\n"
                                      "A ~\r\nE\r\nQ\r\nend 3001\r\n"
                                      "*3002 = a rat\r\nbegin 3002\r\nT ER\r\nC PCT < 10\r\n"
                                      "A ~\r\nE\r\nQ\r\nend 3002\r\n"
                                      "\r\nS");
}

TEST(Exports, ObjectsTableHasTenColumnsAndATrailingComma) {
    AreaModel model;
    model.header.name = "The Keep, v.2";
    // The header row appears even without objects and, unlike data rows, has no trailing comma.
    EXPECT_EQ(objectsCsvText(model),
              "Vnum,Short,Type,Wear,Ac mod,Saves mod,Hit mod,Dam mod,Weight,Area\r\n");
    model.objects = {
        object("3001", "a sword, sharp.", "5", "8193",
               {{"18", "2"}, {"18", "3"}, {"19", "-1"}, {"17", "-10"}}),
        object("3002", "a ring", "9", "7", {{"20", "-2"}, {"25", "-1"}, {"26", "5"}}),
        object("3003", "a lantern", "1", "AO"), // letters: A = 1, O = 16384 (hold)
        object("3004", "junk", "13", "0"),
    };
    // Commas and full stops are dropped from text fields, so "The Keep, v.2" becomes "The Keep
    // v2". Applies of one kind are summed: the two "18" applies give Hit mod 5, and "20" with "25"
    // give Saves mod -3, while "26" lands in no column.
    EXPECT_EQ(objectsCsvText(model),
              "Vnum,Short,Type,Wear,Ac mod,Saves mod,Hit mod,Dam mod,Weight,Area\r\n"
              "3001,a sword sharp,Weapon,Wield ,-10,0,5,-1,12,The Keep v2,\r\n"
              "3002,a ring,Armour,FingerNeck ,0,-3,0,0,12,The Keep v2,\r\n"
              "3003,a lantern,Other,Hold ,0,0,0,0,12,The Keep v2,\r\n"
              "3004,junk,Other,,0,0,0,0,12,The Keep v2,\r\n");
}

TEST(Exports, EveryWearWordInItsOrder) {
    // Every word ends in a space, and FingerNeck appears only once, just as the value 7 above
    // yields it once.
    EXPECT_EQ(wearWords("65535"), "FingerNeck Body Head Legs Feet Hands Arms Shield About Waist "
                                  "Wrist Wield Hold Wear ");
    EXPECT_EQ(wearWords("1"), ""); // "take" has no word
}

TEST(Exports, GoesBesideTheAreaFileOrIntoTheWorkingFolder) {
    // A path with a folder puts the export beside it; a bare name or an empty path gives just the
    // file name.
    EXPECT_EQ(exportPath("/home/b/areas/keep.are", kObjectsFileName), "/home/b/areas/objects.csv");
    EXPECT_EQ(exportPath("keep.are", kSkeletonFileName), "mobskeleton.txt");
    EXPECT_EQ(exportPath("", kSkeletonFileName), "mobskeleton.txt");
}

TEST(Exports, WritingReplacesTheFileOrSaysWhyItCannot) {
    // The process id keeps concurrent runs out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("exports-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / kSkeletonFileName).string();
    // Existing content must be replaced, not appended to.
    std::ofstream(path) << "old";
    ExportResult written = writeExportFile(path, "\r\nS");
    EXPECT_TRUE(written.ok) << written.error;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "\r\nS");

    const std::string missing = (dir / "gone" / kObjectsFileName).string();
    // The folder gone does not exist, so opening fails; the error names the path and the system's
    // reason.
    ExportResult failed = writeExportFile(missing, "x");
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find(missing), std::string::npos) << failed.error;
    EXPECT_NE(failed.error.find("No such file or directory"), std::string::npos) << failed.error;
    fs::remove_all(dir);
}

} // namespace
