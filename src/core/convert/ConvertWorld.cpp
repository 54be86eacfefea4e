// A whole game folder converted file by file, several at once.

#include "core/convert/Conversion.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/format/FileRead.h"
#include "core/world/World.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace area {

namespace {

namespace fs = std::filesystem;

// names lists the files to convert, relative to base; fromList is set when they came from an area
// list, and missing holds listed names that are not regular files under base.
struct Sources {
    std::vector<std::string> names; // relative to `base`
    fs::path base;
    bool fromList = false;
    std::vector<std::string> missing;
};

// A folder uses its own area.lst if one exists, else every file whose extension is ".are" in any
// letter case, sorted by name. A file path is taken as the list itself, with its parent as base.
// Returns false with error set when the path is neither, when the list cannot be read, or when the
// folder cannot be listed.
bool sources(const std::string& dir, Sources& out, std::string& error) {
    std::error_code ec;
    fs::path list;
    if (fs::is_directory(dir, ec)) {
        out.base = dir;
        if (fs::is_regular_file(out.base / "area.lst", ec))
            list = out.base / "area.lst";
    } else if (fs::is_regular_file(dir, ec)) {
        list = dir;
        out.base = fs::path(dir).parent_path();
    } else {
        error = dir + ": no such folder";
        return false;
    }
    if (!list.empty()) {
        // A device or an endless list is refused, as the world's own list reading does.
        FileReadResult text = readWholeFile(list.string());
        if (!text.ok) {
            error = text.error;
            return false;
        }
        out.fromList = true;
        // List order is kept on this path; only the folder scan sorts.
        for (const std::string& name : readAreaList(text.bytes)) {
            if (fs::is_regular_file(out.base / name, ec))
                out.names.push_back(name);
            else
                out.missing.push_back(name);
        }
        return true;
    }
    // With an error code, a folder that cannot be opened yields no entries and sets ec, which is
    // checked after the loop.
    for (const auto& entry : fs::directory_iterator(out.base, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (entry.is_regular_file() && ext == ".are")
            out.names.push_back(entry.path().filename().string());
    }
    if (ec) {
        error = dir + ": " + ec.message();
        return false;
    }
    std::sort(out.names.begin(), out.names.end());
    return true;
}

// Runs load, dialect choice, conversion, saving and the optional JSON report in that order. Any
// failing step sets file.error and stops; refused is set only when convertArea declines. converted
// and outPath are set only when every step succeeds.
void convertOne(FileConversion& file, const fs::path& outDir,
                const WorldConversionOptions& options) {
    const LoadResult loaded = loadAreaText(file.path);
    if (!loaded.ok) {
        file.error = loaded.error;
        return;
    }
    const Dialect dialect = dialectToConvert(loaded.text, options.from);
    // Recorded before converting, so a refused file still reports the dialect it was tried as.
    file.report.dialect = dialect;
    ConversionResult result = convertArea(loaded.text, dialect);
    if (!result.ok) {
        file.refused = true;
        file.error = file.fileName + ": " + result.error;
        file.report = std::move(result.report);
        return;
    }
    file.report = std::move(result.report);
    const fs::path target = outDir / file.fileName;
    std::error_code ec;
    // A name taken from a list may contain folders, so they are made under outDir; a failure here
    // is left for saveAreaFile to report.
    fs::create_directories(target.parent_path(), ec);
    const SaveResult saved = saveAreaFile(result.model, target.string(), options.lineEnds);
    if (!saved.ok) {
        file.error = saved.error;
        return;
    }
    if (options.writeReports) {
        const SaveResult json =
            saveTextAtomically(target.string() + ".json", reportToJson(file.report, file.fileName));
        if (!json.ok) {
            file.error = json.error;
            return;
        }
    }
    file.outPath = target.string();
    file.converted = true;
}

// False when either path is missing or the comparison fails; otherwise two spellings of one folder
// compare equal.
bool samePlace(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

} // namespace

// Files are shared out to a pool of threads through an atomic index. Totals, the "cancelled" state
// and a new area list are worked out after every thread has joined. ok is false when cancelled,
// when the sources or output folder fail, or when the list cannot be saved.
WorldConversionResult convertWorld(const std::string& dir, const std::string& outDir,
                                   const WorldConversionOptions& options,
                                   const ConversionProgress& progress,
                                   const std::atomic<bool>* cancel) {
    WorldConversionResult result;
    Sources found;
    if (!sources(dir, found, result.error))
        return result;
    result.missing = found.missing;
    std::error_code ec;
    // The output folder is made before the same-place check because samePlace needs both paths to
    // exist.
    fs::create_directories(outDir, ec);
    if (!fs::is_directory(outDir, ec)) {
        result.error = outDir + ": the folder could not be made";
        return result;
    }
    if (samePlace(found.base, outDir)) {
        result.error = outDir + ": is the folder converted from; name another";
        return result;
    }
    // Sized before any thread starts, so no element moves; each index from next is handed to
    // exactly one worker, which alone writes that element.
    result.files.resize(found.names.size());
    for (std::size_t i = 0; i < found.names.size(); ++i) {
        result.files[i].fileName = found.names[i];
        result.files[i].path = (found.base / found.names[i]).string();
    }
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    // Guards only the progress callback, so it is never called from two threads at once.
    std::mutex reportMutex;
    auto work = [&] {
        while (true) {
            // Cancellation is checked before taking each file; a file already started still
            // finishes.
            if (cancel && cancel->load())
                return;
            const std::size_t i = next.fetch_add(1);
            if (i >= result.files.size())
                return;
            try {
                convertOne(result.files[i], outDir, options);
            } catch (const std::exception& e) {
                // An exception fails only that file, which then counts as failed: neither
                // converted nor refused.
                result.files[i].error = result.files[i].fileName + ": " + e.what();
            }
            const std::size_t finished = done.fetch_add(1) + 1;
            if (progress) {
                std::lock_guard<std::mutex> lock(reportMutex);
                progress(finished, result.files.size(), result.files[i].fileName);
            }
        }
    };
    // An option of 0 asks the hardware, which may itself answer 0. The count is then clamped to
    // between 1 and the number of files; e.g. 8 cores and 3 files give 3, the calling thread plus
    // 2 in the pool.
    unsigned threads = options.threads ? options.threads : std::thread::hardware_concurrency();
    threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(result.files.size())));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    // Only counts as cancelled when some file was left undone; a cancel arriving after the last
    // file changes nothing.
    if (cancel && cancel->load() && done.load() < result.files.size()) {
        result.cancelled = true;
        result.error = "cancelled";
    }
    // Sums every file's counts, including refused and failed files, whatever counts their reports
    // hold.
    for (const FileConversion& f : result.files)
        for (std::size_t k = 0; k < kConvertedKindCount; ++k) {
            result.total.counts[k].read += f.report.counts[k].read;
            result.total.counts[k].converted += f.report.counts[k].converted;
        }
    // Written only when the sources came from a list and the run was not cancelled; it names just
    // the converted files, in list order, ending with "$".
    if (found.fromList && !result.cancelled) {
        std::string list;
        for (const FileConversion& f : result.files)
            if (f.converted)
                list += f.fileName + "\n";
        list += "$\n";
        const SaveResult saved = saveTextAtomically((fs::path(outDir) / "area.lst").string(), list);
        if (!saved.ok) {
            result.error = saved.error;
            return result;
        }
        result.areaListWritten = true;
    }
    result.ok = !result.cancelled;
    return result;
}

// Each file counts in exactly one of converted, refused or failed.
std::string worldSummary(const WorldConversionResult& result, std::size_t detailLines) {
    std::size_t converted = 0, refused = 0, failed = 0;
    for (const FileConversion& f : result.files)
        (f.converted ? converted : f.refused ? refused : failed) += 1;
    std::string out = "converted " + std::to_string(converted) + " of " +
                      std::to_string(result.files.size()) + " files";
    if (refused)
        out += ", " + std::to_string(refused) + " refused";
    if (failed)
        out += ", " + std::to_string(failed) + " failed";
    if (!result.missing.empty())
        out += ", " + std::to_string(result.missing.size()) + " missing";
    if (result.cancelled)
        out += " (cancelled)";
    out += "\n";
    // Same order as the kind indices; index 0 is skipped by the loop below.
    static const char* plurals[] = {"areas", "helps",  "mobiles", "objects",
                                    "rooms", "resets", "shops",   "specials"};
    std::string counts;
    for (std::size_t k = 1; k < kConvertedKindCount; ++k) {
        const KindCount& c = result.total.counts[k];
        if (!c.read && !c.converted)
            continue;
        counts += (counts.empty() ? "" : ", ") + std::to_string(c.converted) + " " + plurals[k];
        if (c.read != c.converted)
            counts += " (of " + std::to_string(c.read) + ")";
    }
    if (!counts.empty())
        out += "records: " + counts + "\n";
    // One budget of detailLines is shared: missing names first, then errors of unconverted files;
    // e.g. with 3 lines, 2 missing and 4 failures, both missing names and one error are shown.
    std::size_t shown = 0;
    for (const std::string& name : result.missing)
        if (shown++ < detailLines)
            out += "  " + name + ": named in the area list, not there\n";
    for (const FileConversion& f : result.files)
        if (!f.converted && shown++ < detailLines)
            out += "  " + f.error + "\n";
    return out;
}

} // namespace area
