/*
 * Picture jobs are queued under file names and later drawn and saved by several threads, which
 * share one task list and record each name as written or failed.
 */
#include "art_kit.h"
#include "art_pictures.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

void Add_Picture(ART_OUTPUT& out, const std::string& name, std::function<QImage()> draw, int quality) {
    // Keeps names that begin with out.only; an empty prefix lets every name through.
    if (name.compare(0, out.only.size(), out.only) != 0) return;
    out.tasks.push_back({name, std::move(draw), quality});
}

void Write_Pictures(ART_OUTPUT& out, int threads) {
    std::atomic<std::size_t> next{0};
    std::mutex done;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, so no picture is drawn twice.
        for (std::size_t i = next++; i < out.tasks.size(); i = next++) {
            const ART_TASK& task = out.tasks[i];
            const std::filesystem::path file = out.folder / task.name;
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            const QImage image = task.draw();
            const bool bOk =
                file.extension() == ".png" ? Save_Png(image, file) : Save_Jpeg(image, file, task.quality);
            // Drawing and saving run outside the lock, so draw functions must tolerate running
            // side by side.
            const std::lock_guard<std::mutex> lock(done);
            (bOk ? out.written : out.failed).push_back(task.name);
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too.
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    std::sort(out.written.begin(), out.written.end());
    out.tasks.clear();
}
