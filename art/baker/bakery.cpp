/*
 * Brings an output folder in step with the project, using digests kept from the last run to skip
 * what has not changed. The constructor loads the motifs, the catalogue and the old stamps; run()
 * lists a job for each asset or recipe, updates the jobs in parallel and then records stamps,
 * captions and removals. The workers read the library, catalogue and old stamps, which stay as
 * they are once the jobs are listed, and share an atomic counter. An update writes its result into
 * its own job, so the jobs need no lock.
 */
#include "baker/bakery.h"

#include <algorithm>
#include <atomic>

#include "baker/bands.h"
#include "baker/catalogue.h"
#include "baker/pixels.h"
#include "baker/sound.h"
#include "baker/spriteSheet.h"
#include "baker/support.h"
#include "engine/draw/pictureBands.h"
#include "engine/draw/pixelFile.h"

namespace tavorin::art {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same source should give other bytes than before.
constexpr std::string_view bakerVersion = "1";
constexpr std::string_view stampsFile = ".stamps.json";
constexpr std::string_view captionsFile = "captions.json";

/// Files by path.
using Files = std::map<std::string, std::string>;

/// What an output was made from. `recipe` is cheap to work out but changes with any motif; `source` is exact.
struct Stamp {
    std::string recipe;
    std::string source;
    std::string caption;
};

struct Job {
    std::string path;
    /// Absent for a hand-written file.
    const Recipe* recipe = nullptr;
    Stamp stamp;
};

// The sheet's image and descriptor differ only in extension: "ui/icons.png" gives "ui/icons.json".
std::string descriptorPath(const std::string& imagePath) {
    return fs::path(imagePath).replace_extension(".json").string();
}

class Bakery {
public:
    explicit Bakery(const Folders& folders)
        : folders_(folders),
          library_(Library::load(folders.project / "art/motifs")),
          catalogue_(Catalogue::load(folders.project / "art/catalogue")) {
        if (fs::exists(folders.output / stampsFile)) {
            // A stamps file that does not parse counts as a missing one, as on a first run.
            oldStamps_ = Json::parse(readFile(folders.output / stampsFile)).value_or(Json());
        }
    }

    BakeReport run() {
        std::vector<Job> jobs = listJobs();
        BakeReport report{.errors = catalogue_.errors};
        // The list must not grow or shrink from here on, since the workers hold on to its elements
        // by index.
        const auto failures = inParallel(jobs.size(), [&](std::size_t index) { update(jobs[index]); });
        report.errors.insert(report.errors.end(), failures.begin(), failures.end());
        report.written = written_;
        // Has to come after the parallel part, because the stamps it writes are those that
        // update() left in the jobs.
        report.removed = record(jobs);
        return report;
    }

private:
    std::vector<Job> listJobs() {
        std::vector<Job> jobs;
        for (const fs::path& file : filesBelow(folders_.project / "assets")) {
            jobs.push_back({.path = file.lexically_relative(folders_.project).string()});
            // A hand-written file wins over a recipe for the same path. This erasing must be
            // finished before the next loop takes pointers into the map.
            catalogue_.recipes.erase(jobs.back().path);
        }
        for (const auto& [path, recipe] : catalogue_.recipes) jobs.push_back({.path = path, .recipe = &recipe});
        // Sheets and music take longest, and should not be left for one core at the end.
        std::ranges::stable_partition(
            jobs, [](const Job& job) { return job.recipe && job.recipe->kind != Recipe::Kind::picture; });
        return jobs;
    }

    // The job's own path is part of the result for any kind of job; a sheet adds its descriptor.
    // Checks, cache and stamps all go through this list, so an output left out of it would be
    // neither checked nor recorded.
    static std::vector<std::string> outputsOf(const Job& job) {
        if (job.recipe && job.recipe->kind == Recipe::Kind::sheet) return {job.path, descriptorPath(job.path)};
        return {job.path};
    }

    Stamp oldStamp(const Job& job) const {
        const auto isThere = [this](const std::string& path) { return fs::exists(folders_.output / path); };
        // If one output is gone the whole stamp counts as blank, which no new digest matches, so a
        // sheet that lost only its descriptor is made again in full.
        if (!std::ranges::all_of(outputsOf(job), isThere)) return {};
        const Row& row = oldStamps_[job.path];
        return {.recipe = row.text(1), .source = row.text(2), .caption = row.text(3)};
    }

    void update(Job& job) {
        try {
            // If this throws, the job keeps its blank stamp. record() writes that down, and the
            // next run tries the job again.
            job.stamp = job.recipe ? bakeRecipe(job) : mirror(job);
            // Runs for unchanged jobs too, so bands or pixels that went missing beside an
            // untouched picture are looked after as well.
            for (const std::string& path : outputsOf(job)) {
                // What the server hands out reaches the client in archives of whole files, which bands or pixels
                // beside them would break.
                if (path.starts_with("server/")) {
                    fs::remove_all(pictureBands::folderOf(folders_.output / path));
                    fs::remove(pixelFile::of(folders_.output / path));
                } else if (path.ends_with(".png") || path.ends_with(".jpg")) {
                    // Bands are for the pictures whose pixels are not kept, which decode faster still.
                    if (keepPixels(folders_.output / path)) {
                        fs::remove_all(pictureBands::folderOf(folders_.output / path));
                    } else {
                        cutIntoBands(folders_.output / path);
                    }
                }
            }
        } catch (const ArtError& error) {
            throw ArtError("{}: {}: {}", job.recipe ? job.recipe->origin : "assets", job.path, error.what());
        }
    }

    Stamp mirror(const Job& job) {
        const std::string bytes = readFile(folders_.project / job.path);
        Stamp stamp{.source = digest(bytes)};
        // Only the source digest is compared; recipe and caption stay blank for a mirrored file.
        if (stamp.source != oldStamp(job).source) deliver({{job.path, bytes}});
        return stamp;
    }

    // Works in two stages. An equal recipe digest ends the job before anything is drawn; otherwise
    // the drawings are made and their SVG decides whether files must be written. If an edit
    // changes only the caption and the SVG comes out the same, the new stamp carries the new
    // recipe digest and caption, but no file is touched.
    Stamp bakeRecipe(const Job& job) {
        const Recipe& recipe = *job.recipe;
        Stamp old = oldStamp(job);
        Stamp stamp{.recipe = digest(fmt::format("{}{}{}", bakerVersion, library_.version(), recipe.design.dump()))};
        if (stamp.recipe == old.recipe) return old;

        const auto drawings = drawingsOf(recipe);
        // A sound has no drawings to compare, so its design stands in for them. The path belongs
        // to it because synthesise() is given the path as well.
        std::string source = recipe.kind == Recipe::Kind::sound ? recipe.design.dump() + job.path : "";
        for (const auto& [name, drawing] : drawings) source += name + drawing.svg;
        stamp.source = digest(fmt::format("{}{}", bakerVersion, source));
        // Must be set before the early return below, or a new caption on an unchanged picture
        // would be lost.
        if (recipe.kind == Recipe::Kind::picture) stamp.caption = drawings.begin()->second.caption;
        if (stamp.source == old.source) return stamp;

        Files files = fromCache(job, stamp.source);
        if (files.empty()) {
            files = make(job, drawings);
            toCache(files, stamp.source);
        }
        deliver(files);
        return stamp;
    }

    // A picture gives exactly one drawing, which callers take with begin(); a sound gives none, so
    // begin() must not be read for it.
    std::map<std::string, Drawing> drawingsOf(const Recipe& recipe) const {
        std::map<std::string, Drawing> drawings;
        if (recipe.kind == Recipe::Kind::picture) drawings[""] = draw(library_, recipe.design);
        if (recipe.kind == Recipe::Kind::sheet) {
            for (const auto& [name, design] : recipe.design.members()) drawings[name] = draw(library_, design);
        }
        return drawings;
    }

    static Files make(const Job& job, const std::map<std::string, Drawing>& drawings) {
        if (job.recipe->kind == Recipe::Kind::sound) return {{job.path, synthesise(job.recipe->design, job.path)}};
        if (job.recipe->kind == Recipe::Kind::picture) {
            return {{job.path, Bitmap::render(drawings.begin()->second).encodeFor(job.path)}};
        }
        SpriteSheet sheet;
        // The map hands over the frames sorted by name, so their order does not depend on the
        // order of the catalogue.
        for (const auto& [name, drawing] : drawings) sheet.add(name, Bitmap::render(drawing));
        const auto [image, descriptor] = sheet.pack();
        return {{job.path, image.encodeFor(job.path)}, {descriptorPath(job.path), descriptor.dump()}};
    }

    // The digest alone would let a sheet's two files collide. With source "ab12", "ui/icons.png"
    // is kept as "ab12.png" and its descriptor as "ab12.json".
    fs::path cachePath(const std::string& path, const std::string& source) const {
        return folders_.cache / (source + fs::path(path).extension().string());
    }

    // All or nothing: if one output is not in the cache the result is empty, which the caller
    // takes as a miss. An error while looking counts as not there.
    Files fromCache(const Job& job, const std::string& source) const {
        Files files;
        for (const std::string& path : outputsOf(job)) {
            std::error_code unreadable;
            if (folders_.cache.empty() || !fs::exists(cachePath(path, source), unreadable)) return {};
            files[path] = readFile(cachePath(path, source));
        }
        return files;
    }

    void toCache(const Files& files, const std::string& source) const {
        if (folders_.cache.empty()) return;
        try {
            for (const auto& [path, bytes] : files) writeFile(cachePath(path, source), bytes);
        } catch (const std::runtime_error&) {
            // A cache that cannot be written only costs time.
        }
    }

    void deliver(const Files& files) {
        for (const auto& [path, bytes] : files) writeFile(folders_.output / path, bytes);
        // Counts jobs, not files: a sheet adds one for its image and descriptor together.
        ++written_;
    }

    /// Writes the stamps and captions, and removes the files that only the old stamps know. Returns how many went.
    int record(const std::vector<Job>& jobs) const {
        Json stamps = Json::object();
        Json captions = Json::object();
        for (const Job& job : jobs) {
            for (const std::string& path : outputsOf(job)) {
                // Both files of a sheet get the same stamp, so neither is taken for a leftover
                // below. oldStamp() reads the fields by position, so their order must stay in step
                // with it.
                stamps.set(path, Json::array({job.stamp.recipe, job.stamp.source, job.stamp.caption}));
            }
            if (!job.stamp.caption.empty()) captions.set(job.path, job.stamp.caption);
        }
        // Missing captions are written again even if no stamp has changed.
        if (stamps == oldStamps_ && fs::exists(folders_.output / captionsFile)) return 0;
        int removed = 0;
        for (const auto& [path, stamp] : oldStamps_.members()) {
            if (stamps.has(path)) continue;
            fs::remove_all(pictureBands::folderOf(folders_.output / path));
            fs::remove(pixelFile::of(folders_.output / path));
            // Only a file that was really there is counted; its bands and pixels are not.
            if (fs::remove(folders_.output / path)) ++removed;
        }
        writeFile(folders_.output / captionsFile, captions.dump());
        // Written last: if a removal or the captions fail, the old stamps still name the
        // leftovers, and the next run can finish the job.
        writeFile(folders_.output / stampsFile, stamps.dump());
        return removed;
    }

    // Only a reference, so the caller's folders must outlive the bakery; in bake() it lives for a
    // single expression.
    const Folders& folders_;
    Library library_;
    Catalogue catalogue_;
    Json oldStamps_;
    std::atomic<int> written_ = 0;
};

}  // namespace

BakeReport bake(const Folders& folders) {
    return Bakery(folders).run();
}

}  // namespace tavorin::art
