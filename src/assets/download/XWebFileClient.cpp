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

constexpr int kStallRepairs = 4;
constexpr int kErrorRepairs = 1;
constexpr int kMd5Repairs = 1;

std::string WithVersion(const std::string& url, const std::string& version) {
    return url.empty() || version.empty() ? url : url + "?v=" + version;
}

}  // namespace

void XWebFileClient::DownloadFileAsync(std::string url, std::string url2, std::string saveTempPath,
                                       std::string savePath, std::string md5,
                                       std::string newVersion) {
    weburl = std::move(url);
    weburl2 = std::move(url2);
    localTempSavePath = std::move(saveTempPath);
    localSavePath = std::move(savePath);
    md5Test = std::move(md5);
    version = std::move(newVersion);
    StartAttempt();
}

void XWebFileClient::ReDownload() {
    // With no other server to ask, a new address at least gets past the caches.
    if (weburl2.empty()) version = engine::LocalTime::Now().ToString("yyyyMMddHHmmss");
    StartAttempt();
}

void XWebFileClient::Reset() {
    md5ErrRepairCount = defErrRepairCount = timeoutErrRepairCount = 0;
    timeoutTag = 0;
}

void XWebFileClient::Update() {
    if (!m_WebClient) return;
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
    if (!m_WebClient) return;
    m_WebClient.reset();
    isClientDispose = isClientCancelled = true;
}

void XWebFileClient::StartAttempt() {
    isDone = isMD5Error = isClientDispose = isClientCancelled = false;
    error.clear();
    timeoutTag = progress = 0;
    bytesReceived = secondByte = 0;
    m_StartTime = Time::RealNow();

    weburlver = WithVersion(weburl, version);
    weburlver2 = WithVersion(weburl2, version);
    donwloadUrl = donwloadUrl == weburlver && !weburlver2.empty() ? weburlver2 : weburlver;
    m_WebClient.emplace(
        engine::FileDownload::Order{donwloadUrl, localTempSavePath, localSavePath, md5Test});
}

void XWebFileClient::ReadProgress() {
    progress = m_WebClient->GetProgress();
    const std::int64_t received = m_WebClient->GetBytesReceived();
    if (std::exchange(bytesReceived, received) == received) return;
    const double elapsed = Time::RealNow() - m_StartTime;
    secondByte = elapsed > 0 ? engine::SaturateCast<std::int64_t>(double(received) / elapsed) : 0;
    timeoutTag = 0;
}

void XWebFileClient::CheckForStall() {
    timeoutTag += Time::Delta();
    if (timeoutTag < static_cast<float>(TIME_OUT_VALUE)) return;
    if (timeoutErrRepairCount < kStallRepairs) {
        XLogger::WarningFormat(
            "下载超时重试修复 url:{0} md5Test:{1} timeoutErrRepairCount:{2} localTempSavePath:{3} ",
            donwloadUrl, md5Test, ++timeoutErrRepairCount, localTempSavePath);
        return ReDownload();
    }
    Finish(Format("XWebFileClient::Update timeout url:{0} timeoutErrRepairCount:{1}", donwloadUrl,
                  timeoutErrRepairCount));
    XLogger::ReportException("下载超时", error, "");
}

void XWebFileClient::OnSaved() {
    const bool wasRepaired = md5ErrRepairCount + defErrRepairCount + timeoutErrRepairCount > 0;
    if (wasRepaired && !md5Test.empty()) XLogger::WARNING("成功修复下载文件 " + DescribeDigests());
    Finish("");
}

void XWebFileClient::OnFailed(bool inTransfer) {
    const std::string reason = m_WebClient->GetError();
    if (defErrRepairCount >= kErrorRepairs) {
        return Finish(Format("XWebFileClient::OnDownloadFileCompleted {0} url:{1} error:{2}",
                             inTransfer ? "85" : "109", donwloadUrl, reason));
    }
    const std::string details =
        Format("91 url:{0} md5Test:{1} defErrRepairCount:{2} localTempSavePath:{3} ", donwloadUrl,
               md5Test, ++defErrRepairCount, localTempSavePath);
    XLogger::WARNING(inTransfer ? "下载异常修复 " + details + " error:" + reason
                                : "下载文件操作异常修复 " + details);
    ReDownload();
}

void XWebFileClient::OnWrongMd5() {
    if (md5ErrRepairCount >= kMd5Repairs) {
        isMD5Error = true;
        return Finish("md5 error " + DescribeDigests());
    }
    ++md5ErrRepairCount;
    XLogger::WARNING("md5异常修复 " + DescribeDigests());
    ReDownload();
}

std::string XWebFileClient::DescribeDigests() const {
    return Format("url:{0} md5Test:{1} file:{2}  md5ErrRepairCount:{3} localTempSavePath:{4} ",
                  donwloadUrl, md5Test, m_WebClient->GetReceivedMd5(), md5ErrRepairCount,
                  localTempSavePath);
}

void XWebFileClient::Finish(std::string reason) {
    m_WebClient.reset();
    isClientDispose = isDone = true;
    error = std::move(reason);
}

}  // namespace xgame
