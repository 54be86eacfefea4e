// Every real area of the related games converted: records in and out, the result read back
// with nothing unread and no error of the area check, the same bytes each time; and named
// records compared with what their games mean.

#include "../RealAreasFolder.h"
#include "ConvertTesting.h"
#include "core/check/AreaCheck.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace area {
namespace {

namespace fs = std::filesystem;
using testing::byVnum;

// Reads a whole file in binary so line ends reach the converter unchanged.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Converts one file, named relative to the real areas folder, with the dialect detected from the
// file's own bytes.
ConversionResult convertReal(const std::string& relative) {
    const fs::path folder = testing::realAreasFolder();
    const std::string bytes = bytesOf(folder / relative);
    return convertArea(bytes, detectDialect(bytes));
}

// Skips the test when no real area files are found, so the suite passes on a checkout without
// them.
#define SKIP_WITHOUT_REAL_AREAS()                                                                  \
    if (testing::realAreaFiles().empty())                                                          \
    GTEST_SKIP() << "no ../shared/real-areas"

TEST(ConvertRealAreas, EveryFileConvertsToWhatThisProgramReadsWhole) {
    SKIP_WITHOUT_REAL_AREAS();
    std::size_t convertedFiles = 0;
    // Each file must be detected as one of the foreign dialects, never as this game's format and
    // never as undetermined.
    for (const fs::path& file : testing::realAreaFiles()) {
        SCOPED_TRACE(file.string());
        const std::string bytes = bytesOf(file);
        const Dialect dialect = detectDialect(bytes);
        EXPECT_NE(dialect, Dialect::Native);
        EXPECT_NE(dialect, Dialect::Undetermined);
        ConversionResult r = convertArea(bytes, dialect);
        if (!r.ok) {
            // Only a file with neither rooms nor helps (socials, an empty template) is refused.
            EXPECT_EQ(r.error, "no rooms and no helps in it: nothing to convert");
            continue;
        }
        ++convertedFiles;
        // For each kind, every record read must have been converted. The converted counts must
        // also match the records held in the model.
        for (ConvertedKind kind : {ConvertedKind::Help, ConvertedKind::Mobile,
                                   ConvertedKind::Object, ConvertedKind::Room}) {
            EXPECT_EQ(r.report.count(kind).read, r.report.count(kind).converted)
                << convertedKindName(kind);
        }
        EXPECT_EQ(r.report.count(ConvertedKind::Room).converted, r.model.rooms.size());
        EXPECT_EQ(r.report.count(ConvertedKind::Mobile).converted, r.model.mobiles.size());
        EXPECT_EQ(r.report.count(ConvertedKind::Object).converted, r.model.objects.size());

        // The model is written with DOS line ends and read back. Nothing may be left unread, and
        // the record counts must survive the round trip.
        const std::string written = writeArea(r.model, LineEnds::Dos);
        AreaModel reread;
        const LoadReport load = readArea(written, reread);
        EXPECT_FALSE(load.hasUnreadContent()) << load.details();
        reread.sortByVnumText();
        EXPECT_EQ(reread.rooms.size(), r.model.rooms.size());
        EXPECT_EQ(reread.mobiles.size(), r.model.mobiles.size());
        EXPECT_EQ(reread.objects.size(), r.model.objects.size());
        EXPECT_EQ(reread.helps.size(), r.model.helps.size());
        // The area check runs only on files that have rooms; files of helps alone skip it.
        if (!reread.rooms.empty()) {
            for (const Finding& f : checkArea({reread, written}))
                EXPECT_NE(f.severity, Severity::Error)
                    << f.rule << " " << f.vnum << ": " << f.message;
        }

        // Converting the same bytes again must give the same written text and the same JSON
        // report, so the output depends on the input alone.
        ConversionResult again = convertArea(bytes, dialect);
        EXPECT_EQ(writeArea(again.model, LineEnds::Dos), written);
        EXPECT_EQ(reportToJson(again.report), reportToJson(r.report));
        // The converted text is in this game's format, so detecting and converting it again must
        // fail. The exact message is checked only for files with rooms.
        const ConversionResult twice = convertArea(written, detectDialect(written));
        EXPECT_FALSE(twice.ok);
        if (!reread.rooms.empty()) {
            EXPECT_EQ(twice.error, "already in this game's format");
        }
    }
    // More than 100 converted files shows the real folder was found and walked through.
    EXPECT_GT(convertedFiles, 100u);
}

TEST(ConvertRealAreas, RomMidgaardTempleKeepsItsFlagsByMeaning) {
    SKIP_WITHOUT_REAL_AREAS();
    const ConversionResult r = convertReal("rom24/midgaard.are");
    ASSERT_TRUE(r.ok) << r.error;
    const Room* temple = byVnum(r.model.rooms, "3001");
    ASSERT_NE(temple, nullptr);
    // CDS: no mob, indoors; LAW has no counterpart.
    EXPECT_EQ(temple->roomFlags, "4|8");
    EXPECT_EQ(temple->name, "The Temple Of Mota");
    // LAW has no counterpart here, so the report must list it as a dropped room flag of room 3001.
    EXPECT_TRUE(testing::hasEntry(r.report, ReportAction::Dropped, ConvertedKind::Room, "3001",
                                  "room flag", "LAW"));
}

TEST(ConvertRealAreas, RomWarriorIsOfTheWarriorClass) {
    SKIP_WITHOUT_REAL_AREAS();
    const ConversionResult r = convertReal("rom24/canyon.are");
    ASSERT_TRUE(r.ok) << r.error;
    const Mobile* climber = byVnum(r.model.mobiles, "9201"); // ACGT
    ASSERT_NE(climber, nullptr);
    EXPECT_EQ(climber->class_, 3);
    EXPECT_EQ(climber->actFlags, "1|4|64");
    EXPECT_EQ(climber->race, 0);
}

TEST(ConvertRealAreas, ModifiedSmaugRoomKeepsItsDescription) {
    SKIP_WITHOUT_REAL_AREAS();
    const ConversionResult r = convertReal("smaug-variant/dlair.are");
    ASSERT_TRUE(r.ok) << r.error;
    const Room* cavern = byVnum(r.model.rooms, "65000");
    ASSERT_NE(cavern, nullptr);
    // rfind with a start position of 0 looks only at position 0. It returns 0 exactly when the
    // description begins with the phrase.
    EXPECT_EQ(cavern->description.rfind("The cavern is immense in size", 0), 0u)
        << cavern->description;
    EXPECT_EQ(cavern->sector, "0"); // underground
    EXPECT_EQ(cavern->exits[0].toRoom, "40166");
    EXPECT_EQ(cavern->exits[0].lockState, "2");
}

TEST(ConvertRealAreas, SmaugFussObjectKeepsItsTypeAndApplies) {
    SKIP_WITHOUT_REAL_AREAS();
    const ConversionResult r = convertReal("smaugfuss/chapel.are");
    ASSERT_TRUE(r.ok) << r.error;
    const Object* tickler = byVnum(r.model.objects, "3402");
    ASSERT_NE(tickler, nullptr);
    EXPECT_EQ(tickler->itemType, "5");
    EXPECT_EQ(tickler->extraFlags, "128");
    EXPECT_EQ(tickler->wearFlags, "1|8192");
    // Object values are kept as text, leading zeros included.
    EXPECT_EQ(tickler->values[3], "005"); // claws
    // Applies are kept as pairs, in the order the file gives them.
    EXPECT_EQ(tickler->applies, (std::vector<Apply>{{"18", "1"}, {"19", "2"}}));
}

TEST(ConvertRealAreas, EachFolderConvertsWholeWithItsCounts) {
    SKIP_WITHOUT_REAL_AREAS();
    // One output folder serves the whole process. It is emptied before each source folder so that
    // the counts cover that folder alone.
    const fs::path out =
        fs::temp_directory_path() / ("convert-world-" + std::to_string(::getpid()));
    for (const char* folder : {"rom24", "merc21", "smaug-variant", "smaugfuss"}) {
        SCOPED_TRACE(folder);
        fs::remove_all(out);
        std::size_t calls = 0;
        const WorldConversionResult w =
            convertWorld((testing::realAreasFolder() / folder).string(), out.string(), {},
                         [&](std::size_t done, std::size_t total, const std::string&) {
                             ++calls;
                             EXPECT_LE(done, total);
                         });
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(calls, w.files.size());
        std::size_t rooms = 0;
        for (const FileConversion& f : w.files) {
            // Every file must end either converted or refused.
            EXPECT_TRUE(f.converted || f.refused) << f.error;
            if (!f.converted)
                continue;
            AreaModel model;
            LoadResult opened = openAreaFile(f.outPath, model);
            ASSERT_TRUE(opened.ok);
            EXPECT_FALSE(opened.report.hasUnreadContent()) << f.fileName;
            // Rooms are counted from the reopened files and must add up to the world total, which
            // must in turn equal the rooms read.
            rooms += model.rooms.size();
        }
        EXPECT_EQ(rooms, w.total.count(ConvertedKind::Room).converted);
        EXPECT_EQ(w.total.count(ConvertedKind::Room).read,
                  w.total.count(ConvertedKind::Room).converted);
    }
    fs::remove_all(out);
}

TEST(ConvertWorld, ACancelledConversionStopsAndSaysSo) {
    SKIP_WITHOUT_REAL_AREAS();
    const fs::path out =
        fs::temp_directory_path() / ("convert-cancel-" + std::to_string(::getpid()));
    std::atomic<bool> cancel{false};
    WorldConversionOptions options;
    // A single thread handles files one after another, so the cancel flag set by the first
    // progress call is seen before a second file starts.
    options.threads = 1;
    const WorldConversionResult w =
        convertWorld((testing::realAreasFolder() / "rom24").string(), out.string(), options,
                     [&](std::size_t, std::size_t, const std::string&) { cancel = true; }, &cancel);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.cancelled);
    std::size_t converted = 0;
    for (const FileConversion& f : w.files)
        converted += f.converted;
    // Only the one file finished before the flag was set is converted.
    EXPECT_EQ(converted, 1u);
    fs::remove_all(out);
}

} // namespace
} // namespace area
