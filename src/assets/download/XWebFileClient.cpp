/*
 * Drives one download through repeated attempts. `StartAttempt` picks the address and creates the
 * `FileDownload`; `Update` polls it and passes each outcome to a handler, which either calls
 * `ReDownload` or ends in `Finish`. Each kind of failure has its own repair count, and these last
 * until `Reset`, so a client that is used again needs `Reset` before `DownloadFileAsync`.
 */
#include "assets/download/XWebFileClient.h"

#include <utility>

#include "core/XLogger.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Numbers.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

using engine::Format;
using engine::Time;
using Outcome = engine::FileDownload::Outcome;

// Repairs allowed per kind between two calls of `Reset`. Together with the first attempt, `Update`
// makes at most 1 + 4 + 1 + 1 = 7.
constexpr int kStallRepairs = 4;
constexpr int kErrorRepairs = 1;
constexpr int kMd5Repairs = 1;

std::string WithVersion(const std::string& url, const std::string& version) {
    // An empty address stays empty, which `StartAttempt` reads as having no spare server.
    return url.empty() || version.empty() ? url : url + "?v=" + version;
}

}  // namespace

void XWebFileClient::DownloadFileAsync(std::string url, std::string url2, std::string saveTempPath,
                                       std::string savePath, std::string md5,
                                       std::string newVersion) {
    m_WebUrl = std::move(url);
    m_WebUrl2 = std::move(url2);
    m_LocalTempSavePath = std::move(saveTempPath);
    m_LocalSavePath = std::move(savePath);
    m_Md5Test = std::move(md5);
    m_Version = std::move(newVersion);
    StartAttempt();
}

void XWebFileClient::ReDownload() {
    // With no other server to ask, a new address at least gets past the caches.
    if (m_WebUrl2.empty()) m_Version = engine::LocalTime::Now().ToString("yyyyMMddHHmmss");
    StartAttempt();
}

void XWebFileClient::Reset() {
    m_Md5ErrRepairCount = m_DefErrRepairCount = m_TimeoutErrRepairCount = 0;
    m_TimeoutTag = 0;
}

void XWebFileClient::Update() {
    if (!m_WebClient) return;
    // Read before the figures, so that these are no older than the outcome acted on.
    const Outcome outcome = m_WebClient->GetOutcome();
    ReadProgress();
    switch (outcome) {
        case Outcome::Running: return CheckForStall();
        case Outcome::Saved: return OnSaved();
        case Outcome::WrongMd5: return OnWrongMd5();
        case Outcome::TransferFailed:
        case Outcome::MoveFailed: return OnFailed(outcome == Outcome::TransferFailed);
    }
}

void XWebFileClient::CancelDownload() {
    // `m_IsDone` stays false for a cancelled attempt, so it ends with neither success nor error.
    if (!m_WebClient) return;
    m_WebClient.reset();
}

void XWebFileClient::StartAttempt() {
    m_IsDone = m_IsMd5Error = false;
    m_Error.clear();
    m_TimeoutTag = m_Progress = 0;
    m_BytesReceived = m_SecondByte = 0;
    m_StartTime = Time::RealNow();

    m_WebUrlVer = WithVersion(m_WebUrl, m_Version);
    m_WebUrlVer2 = WithVersion(m_WebUrl2, m_Version);
    // Main and spare alternate: the first attempt finds another address here and takes the main
    // one, the second the spare, the third the main again. Without a spare it is the main one each
    // time.
    m_DownloadUrl =
        m_DownloadUrl == m_WebUrlVer && !m_WebUrlVer2.empty() ? m_WebUrlVer2 : m_WebUrlVer;
    // `emplace` destroys the previous attempt before it builds the new one, which uses the same
    // temporary path.
    m_WebClient.emplace(engine::FileDownload::Order{m_DownloadUrl, m_LocalTempSavePath,
                                                    m_LocalSavePath, m_Md5Test});
}

void XWebFileClient::ReadProgress() {
    m_Progress = m_WebClient->GetProgress();
    const std::int64_t received = m_WebClient->GetBytesReceived();
    // Without new bytes the stall timer runs on and the speed keeps its last value.
    if (std::exchange(m_BytesReceived, received) == received) return;
    const double elapsed = Time::RealNow() - m_StartTime;
    m_SecondByte = elapsed > 0 ? engine::SaturateCast<std::int64_t>(double(received) / elapsed) : 0;
    m_TimeoutTag = 0;
}

void XWebFileClient::CheckForStall() {
    m_TimeoutTag += Time::Delta();
    if (m_TimeoutTag < static_cast<float>(s_TimeOutValue)) return;
    if (m_TimeoutErrRepairCount < kStallRepairs) {
        // The increment among the arguments is the only place where stalls are counted; without it
        // the retries would never end. Four stalls are repaired and the fifth finishes.
        XLogger::WarningFormat(
            "下载超时重试修复 url:{0} md5Test:{1} timeoutErrRepairCount:{2} localTempSavePath:{3} ",
            m_DownloadUrl, m_Md5Test, ++m_TimeoutErrRepairCount, m_LocalTempSavePath);
        return ReDownload();
    }
    Finish(Format("XWebFileClient::Update timeout url:{0} timeoutErrRepairCount:{1}", m_DownloadUrl,
                  m_TimeoutErrRepairCount));
    XLogger::ReportException("下载超时", m_Error, "");
}

void XWebFileClient::OnSaved() {
    const bool wasRepaired =
        m_Md5ErrRepairCount + m_DefErrRepairCount + m_TimeoutErrRepairCount > 0;
    if (wasRepaired && !m_Md5Test.empty())
        XLogger::WARNING("成功修复下载文件 " + DescribeDigests());
    Finish("");
}

void XWebFileClient::OnFailed(bool inTransfer) {
    // A copy, because `ReDownload` and `Finish` both destroy the client it comes from.
    const std::string reason = m_WebClient->GetError();
    if (m_DefErrRepairCount >= kErrorRepairs) {
        return Finish(Format("XWebFileClient::OnDownloadFileCompleted {0} url:{1} error:{2}",
                             inTransfer ? "85" : "109", m_DownloadUrl, reason));
    }
    // The repair is counted inside this call. Transfer and move failures share the count, so one
    // of each is already final.
    const std::string details =
        Format("91 url:{0} md5Test:{1} defErrRepairCount:{2} localTempSavePath:{3} ", m_DownloadUrl,
               m_Md5Test, ++m_DefErrRepairCount, m_LocalTempSavePath);
    XLogger::WARNING(inTransfer ? "下载异常修复 " + details + " error:" + reason
                                : "下载文件操作异常修复 " + details);
    ReDownload();
}

void XWebFileClient::OnWrongMd5() {
    if (m_Md5ErrRepairCount >= kMd5Repairs) {
        m_IsMd5Error = true;
        return Finish("md5 error " + DescribeDigests());
    }
    ++m_Md5ErrRepairCount;
    XLogger::WARNING("md5异常修复 " + DescribeDigests());
    ReDownload();
}

// Reads the received digest from `m_WebClient`, so it must run before `Finish` or `ReDownload`.
std::string XWebFileClient::DescribeDigests() const {
    return Format("url:{0} md5Test:{1} file:{2}  md5ErrRepairCount:{3} localTempSavePath:{4} ",
                  m_DownloadUrl, m_Md5Test, m_WebClient->GetReceivedMd5(), m_Md5ErrRepairCount,
                  m_LocalTempSavePath);
}

// An empty reason means success, and `AssetFileThreadDownloader` judges by that, so a failure must
// pass some text.
void XWebFileClient::Finish(std::string reason) {
    m_WebClient.reset();
    m_IsDone = true;
    m_Error = std::move(reason);
}

}  // namespace xgame
