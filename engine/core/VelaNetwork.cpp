/*
 * Keeps the layer's started flag with counts of starts and stops, and turns socket error codes
 * into texts. Initialize and Uninitialize change the counts only on a real change of state, so
 * repeated calls count once, and a start also empties the last error. GetErrorText searches the
 * table first; SetLastError stores its result, converted, in the fixed buffer that
 * GetLastErrorText hands out.
 */
#include "engine/core/VelaNetwork.h"

#include <cstring>
#include <string>

#include "platform/win/TextCodec.h"

namespace VelaNetwork {

namespace {
bool g_started = false;
int g_starts = 0;
int g_stops = 0;
// The last error's Shift-JIS text, kept terminated by SetLastError and emptied by each start.
char g_lastError[kLastErrorBytes] = {};

struct ErrorRow {
    int code;
    const char* text;
};

// The socket layer's error codes (Windows socket numbering) and what the layer says of them.
constexpr ErrorRow kErrors[] = {
    {10000, "ソケットのエラー"},
    {10004, "関数の呼び出しが中断された"},
    {10009, "ファイルハンドルが不正"},
    {10013, "アクセスが拒否された"},
    {10014, "アドレスが不正"},
    {10022, "引数が不正"},
    {10024, "開いているソケットが多すぎる"},
    {10035, "操作がブロックされる"},
    {10036, "ブロッキング操作の実行中"},
    {10037, "操作は既に実行中"},
    {10038, "ソケットではない"},
    {10039, "送信先のアドレスが必要"},
    {10040, "メッセージが長すぎる"},
    {10041, "プロトコルの種類が違う"},
    {10042, "プロトコルのオプションが不正"},
    {10043, "プロトコルがサポートされていない"},
    {10044, "ソケットの種類がサポートされていない"},
    {10045, "操作がサポートされていない"},
    {10046, "プロトコルファミリーがサポートされていない"},
    {10047, "アドレスファミリーがサポートされていない"},
    {10048, "アドレスは既に使用中"},
    {10049, "アドレスが使用できない"},
    {10050, "ネットワークがダウンしている"},
    {10051, "ネットワークに到達できない"},
    {10052, "ネットワーク接続が中断された"},
    {10053, "ネットワーク接続が中断された"},
    {10054, "ネットワーク接続が相手によって破棄された"},
    {10055, "バッファが不足している"},
    {10056, "既に接続されている"},
    {10057, "接続されていない"},
    {10058, "ソケットはシャットダウン済み"},
    {10059, "参照が多すぎる"},
    {10060, "接続要求がタイムアウトした"},
    {10061, "接続が拒否された"},
    {10062, "名前の変換がループした"},
    {10063, "名前が長すぎる"},
    {10064, "ホストがダウンしている"},
    {10065, "ホストに到達できない"},
    {10066, "ディレクトリが空ではない"},
    {10067, "プロセスが多すぎる"},
    {10068, "ユーザーが多すぎる"},
    {10069, "ディスククォータを超えた"},
    {10070, "ハンドルが古くなった"},
    {10071, "リモートのオブジェクトである"},
    {10091, "ネットワークシステムの準備ができていない"},
    {10092, "WinSockのバージョンがサポートされていない"},
    {10093, "WinSockシステムが初期化されていない"},
    {10101, "接続は正常に切断された"},
    {10102, "これ以上のデータはない"},
    {10103, "呼び出しが取り消された"},
    {10104, "プロシージャテーブルが不正"},
    {10105, "サービスプロバイダが不正"},
    {10106, "サービスプロバイダの初期化に失敗した"},
    {10107, "システムコールに失敗した"},
    {10108, "サービスが見つからない"},
    {10109, "クラスの種類が見つからない"},
    {10111, "検索が取り消された"},
    {10112, "問い合わせが拒否された"},
    {11002, "ホストが見つからないかサーバーが応答しない"},
    {11003, "回復できないエラーが起きた"},
    {11004, "名前に対応するデータがない"},
};

// Fallback texts for codes the table lacks, chosen by GetErrorText.
constexpr const char* kHostNotFound = "ホストが見つからない";
constexpr const char* kUnknown = "不明なエラー";

}  // namespace

bool Initialize() {
    if (!g_started) {
        g_started = true;
        ++g_starts;
        g_lastError[0] = '\0';
    }
    return true;
}

void Uninitialize() {
    if (g_started) {
        g_started = false;
        ++g_stops;
    }
}

int StartCount() { return g_starts; }
int StopCount() { return g_stops; }

const char* GetErrorText(int code) {
    for (const ErrorRow& row : kErrors)
        if (row.code == code) return row.text;
    // Codes absent from the table split at 10059: 10072 gives the host-not-found text, while 10010
    // or a negative code gives the unknown text.
    return code > 10059 ? kHostNotFound : kUnknown;
}

void SetLastError(int code) {
    const std::string text = plat::text::Utf8ToSjis(GetErrorText(code));
    // At most 1023 bytes are copied so the terminator always fits; a 30-byte text is copied whole
    // and its terminator goes to index 30.
    const size_t n = text.size() < kLastErrorBytes - 1 ? text.size() : kLastErrorBytes - 1;
    std::memcpy(g_lastError, text.data(), n);
    g_lastError[n] = '\0';
}

const char* GetLastErrorText() { return g_lastError; }

}  // namespace VelaNetwork
