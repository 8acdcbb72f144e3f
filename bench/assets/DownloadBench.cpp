/*
 * Times the game's verified download against bare libcurl, both fetching one large file from a
 * server in this process. Both sides write the file and check its MD5, so the ratio shows what the
 * client adds. The longest single Update and the growth of peak memory are reported beside it.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <curl/curl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "assets/download/XWebFileClient.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "support/Compare.h"
#include "tools/serve/ContentServer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// 256 shifted left by 20 is 268,435,456 bytes, or 256 MiB.
constexpr size_t kFileSize = size_t{256} << 20;
constexpr double kLimit = 1.3;

// Linux gives ru_maxrss in kilobytes, so 2048 becomes 2. It is a high-water mark and never falls.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Writes what arrives and hashes it on the way, so that the file is read once, as it comes.
struct HashingWriter {
    // libcurl passes an element size of 1, so count is the number of bytes. Returning fewer than
    // count makes it abort the transfer.
    static size_t Write(char* bytes, size_t, size_t count, void* writer) {
        auto& self = *static_cast<HashingWriter*>(writer);
        self.md5.Add({bytes, count});
        return std::fwrite(bytes, 1, count, self.file);
    }

    // Stays the first member: the aggregate initialisation below sets only the file.
    std::FILE* file;
    Md5 md5;
};

void DownloadWithCurlAlone(benchmark::State& state, const FileDownload::Order& order) {
    HashingWriter writer{std::fopen(order.savePath.c_str(), "wb")};
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, order.url.c_str());
    // Keeps proxy settings in the environment from rerouting the local request.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HashingWriter::Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &writer);
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    std::fclose(writer.file);
    // A transfer that broke off also shows up here, as a digest that differs.
    if (writer.md5.Finish() != order.md5) state.SkipWithError("curl's copy differs");
}

void VerifiedDownload(benchmark::State& state) {
    const std::string folder =
        std::filesystem::temp_directory_path() / ("xgame-bench-" + std::to_string(getpid()));
    WriteFile(folder + "/big", "content");
    // Growing the file fills it with zero bytes, without building 256 MiB in memory first.
    std::filesystem::resize_file(folder + "/big", kFileSize);
    xgame::serve::HttpServer server;
    ServeContent(server, folder);
    const FileDownload::Order order{server.Url("/big"), folder + "/copy.temp", folder + "/copy",
                                    Md5::OfFile(folder + "/big")};

    Clock::duration longestPoll{};
    const auto download = [&] {
        xgame::XWebFileClient client;
        client.DownloadFileAsync(order.url, "", order.tempPath, order.savePath, order.md5, "");
        while (!client.IsDone()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // Only Update is timed, not the sleep before it: this is how long a caller's frame
            // would be held up.
            const Clock::time_point start = Clock::now();
            client.Update();
            longestPoll = std::max(longestPoll, Clock::now() - start);
        }
        // Removal doubles as the check that the file reached its final path, and clears it for the
        // next turn.
        if (!RemoveFile(order.savePath)) state.SkipWithError(client.GetError().c_str());
    };
    const double peakBefore = PeakMegabytes();
    bench::Compare(state, kLimit, download, [&] {
        DownloadWithCurlAlone(state, order);
        RemoveFile(order.savePath);
    });
    // The peak covers the whole comparison, curl's turns included.
    state.counters["peak_growth_MB"] = PeakMegabytes() - peakBefore;
    state.counters["longest_poll_ms"] =
        std::chrono::duration<double, std::milli>(longestPoll).count();
    RemoveTree(folder);
}
BENCHMARK(VerifiedDownload)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
