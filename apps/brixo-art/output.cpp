/*
 * Queues pictures and files as closures and later runs them on several threads. Adding a task
 * draws and writes nothing, so whatever its closure refers to must live until Write_Files. Tasks
 * run at the same time and in no fixed order, so they must not depend on each other or share
 * unguarded state.
 */
#include "art_kit.h"
#include "art_pictures.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// A prefix test: "sound/" keeps every sound, and an empty prefix keeps everything.
bool Queued(const ART_OUTPUT& out, const std::string& name) {
    return name.compare(0, out.only.size(), out.only) == 0;
}

} // namespace

void Add_Picture(ART_OUTPUT& out, const std::string& name, std::function<QImage()> draw, int quality) {
    if (!Queued(out, name)) return;
    out.tasks.push_back({name, [draw = std::move(draw), quality](const std::filesystem::path& file) {
                             const QImage image = draw();
                             return file.extension() == ".png" ? Save_Png(image, file)
                                                               : Save_Jpeg(image, file, quality);
                         }});
}

void Add_File(ART_OUTPUT& out, const std::string& name, std::function<std::vector<uint8_t>()> make) {
    if (!Queued(out, name)) return;
    out.tasks.push_back({name, [make = std::move(make)](const std::filesystem::path& file) {
                             const std::vector<uint8_t> bytes = make();
                             std::ofstream stream(file, std::ios::binary | std::ios::trunc);
                             stream.write(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<std::streamsize>(bytes.size()));
                             stream.close();
                             // Closing first flushes the stream, so a late write error still shows
                             // in good().
                             return !bytes.empty() && stream.good();
                         }});
}

void Write_Files(ART_OUTPUT& out, int threads) {
    std::atomic<std::size_t> next{0};
    std::mutex done;
    const auto work = [&] {
        // The atomic counter gives each index to exactly one thread.
        for (std::size_t i = next++; i < out.tasks.size(); i = next++) {
            const ART_TASK& task = out.tasks[i];
            const std::filesystem::path file = out.folder / task.name;
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            const bool bOk = task.write(file);
            // Locked only after the slow work, to guard both result lists.
            const std::lock_guard<std::mutex> lock(done);
            (bOk ? out.written : out.failed).push_back(task.name);
        }
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 threads means three extra.
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    std::sort(out.written.begin(), out.written.end());
    out.tasks.clear();
}
