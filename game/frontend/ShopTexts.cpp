/*
 * Serves the shop's UTF-8 texts by id from two tables indexed by item id (names and descriptions)
 * and from a short list of clerk reactions keyed by message id. Message lookups check the
 * reactions first, so an id found there wins over the description table; otherwise the id must lie
 * in 0-30 and may still map to null. The Shift-JIS functions first ask their UTF-8 counterparts
 * whether an entry exists, then read the same index from SjisTexts objects built once over the
 * same tables.
 */
#include "game/frontend/ShopTexts.h"

#include <array>
#include <string>

#include "game/core/SjisTexts.h"

namespace {

// Both tables have one slot per id; null slots (0 and 23-26 in the names) mark ids that are not
// goods.
constexpr int32_t kItemIds = 31;  // item ids 0-30

const char* const kItemNames[kItemIds] = {
    nullptr,        "ふぁいあ",     "うぃんど",     "さんだー",   "そーど",       "すろう",   "すないぱー",
    "びりびりだん", "すぱーく",     "いわしゅーと", "むてき☆",    "はいすぴーど", "らいと☆",  "すとっぷ！",
    "あろー",       "えあばうんど", "ほうき！",     "うめこぶ茶", "いもようかん", "１あっぷ", "ちゅうかん",
    "セーブ",       "うさぎの友情", nullptr,        nullptr,      nullptr,        nullptr,    "世界のヒミツ",
    "１００あっぷ", "秘密プリクラ", "秘密の写真♪",
};

// Item descriptions by item id; ids 23-26 are the reaction messages, not items.
const char* const kDescriptions[kItemIds] = {
    nullptr,
    "まっすぐ飛ぶ火の玉を撃てる魔法です。\n\nいちばんの定番ですよ～。",
    "体がふわりと軽くなる風の魔法です。\n\n高いところにも届きますよ。",
    "空から雷を落とす魔法です。\n\nまわりの敵をまとめてびりっと！",
    "目の前を切りはらう剣の魔法です。\n\n近くの敵にはこれが一番です。",
    "まわりの時間をゆっくりにする魔法です。\n\nあわてんぼうさんにおすすめですよ。",
    "遠くの敵をねらい撃つ魔法です。\n\n照準をよく合わせてくださいね。",
    "びりびりする弾をばらまく魔法です。\n\nさわるとしびれますよ。",
    "火花をまき散らす魔法です。\n\nにぎやかで楽しいですよ～。",
    "大きな岩を投げつける魔法です。\n\n重たいけれど、威力はばつぐんです。",
    "しばらく何にも負けなくなる魔法です。\n\n音楽まで元気になりますよ☆",
    "ものすごく速く走れる魔法です。\n\n止まれなくても知りませんよ？",
    "暗いところを照らす魔法です。\n\nまっくらな場所で役に立ちます。",
    "まわりの時間を止めてしまう魔法です。\n\nほんの少しのあいだだけですけどね。",
    "まっすぐ矢を放つ魔法です。\n\n遠くまでよく届きますよ。",
    "空中でもう一度はねられる魔法です。\n\n足場がなくても安心ですね。",
    "ほうきに乗って空を飛べる魔法です。\n\n魔法使いの基本ですよね！",
    "あったかい梅こぶ茶です。\n\nほっとして、元気が少し戻りますよ。",
    "ほくほくの芋ようかんです。\n\n食べると元気いっぱいになります。\n\n食べすぎには気をつけてね。",
    "もう一回がんばれる、ふしぎなお守りです。\n\n残りの数がひとつ増えますよ。",
    "今いる場所を中間地点にしておけます。\n\nやられても、ここから続けられますよ。",
    "ここまでの冒険を記録しておきます。\n\n何度でもどうぞ～。",
    "うさぎさんたちと仲良くなれます。\n\nこのワールドのひみつを教えてくれるかも。",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "この世界の、誰も知らないひみつさ。\n\n知れば新しい道が開けるだろう。",
    "命を百まとめて売ってあげよう。\n\nこれだけあれば、もう怖くないね？",
    "ないしょで撮ったプリクラだよ。\n\nギャラリーにこっそり飾っておくといい。",
    "とっておきのひみつの写真さ。\n\n誰にも見せちゃだめだよ？",
};

// The reactions, first clerk then second.
struct ClerkText {
    int32_t id;
    const char* first;
    const char* second;
};
// Ids 23-26 fill the description table's null slots, and ReactionIndex is consulted before that
// table, so those ids resolve here; 0 and 100 also come from here, although 0 lies in the table's
// range.
const ClerkText kReactions[] = {
    {0, "いらっしゃいませ～。\n\nのんびりショップへようこそ！\n\nゆっくり見ていってくださいね。",
     "ふふ、よく来たね。\n\nここでしか手に入らない品ばかりさ。"},
    {23, "お買い上げありがとうございます♪", "お買い上げありがとうございます♪"},
    {24, "あら、お金が足りないみたいです。\n\nコインを集めてまた来てくださいね。",
     "おや、お代が足りないようだね。\n\n出直しておいで。"},
    {25, "ごめんなさい、それはもう必要ないみたいです。", "それはもう売ってあげられないよ。"},
    {26, "もうおなかいっぱいみたいですよ？\n\n少し休んでからにしましょうね。",
     "もうおなかいっぱいみたいですよ？\n\n少し休んでからにしましょうね。"},
    {100, "もうお帰りですか？\n\nまたいつでも来てくださいね～。",
     "おや、帰るのかい。\n\nまたどこかで会おう。"},
};

// The Shift-JIS forms, made on first use and kept.
template <size_t N>
std::array<const char*, N> Column(const ClerkText (&rows)[N], bool second) {
    // Copies one clerk's texts out of the rows in row order, so index r names the same reaction in
    // kReactions and in the SjisTexts columns.
    std::array<const char*, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = second ? rows[i].second : rows[i].first;
    return out;
}

struct ShopSjis {
    SjisTexts names{kItemNames};
    SjisTexts descriptions{kDescriptions};
    SjisTexts first{Column(kReactions, false)};
    SjisTexts second{Column(kReactions, true)};
};

// The function-local static builds all four SjisTexts on the first Shift-JIS lookup and keeps them
// for the program's life; the UTF-8 lookups never touch it.
const ShopSjis& Sjis() {
    static const ShopSjis texts;
    return texts;
}

// Linear search that returns the row position, not the id, or -1 when the id has no reaction; for
// example id 100 gives 5.
int32_t ReactionIndex(int32_t id) {
    for (size_t i = 0; i < std::size(kReactions); ++i) {
        if (kReactions[i].id == id) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

const char* ShopItemName(int32_t item) {
    if (item < 0 || item >= kItemIds) return nullptr;
    return kItemNames[item];
}

const char* ShopMessage(int32_t messageId, bool secondClerk) {
    const int32_t r = ReactionIndex(messageId);
    if (r >= 0) return secondClerk ? kReactions[r].second : kReactions[r].first;
    // Reached only when no reaction matched, so an id such as 23 never lands on its null slot
    // here.
    if (messageId < 0 || messageId >= kItemIds) return nullptr;
    return kDescriptions[messageId];
}

const char* ShopItemNameSjis(int32_t item) {
    // The UTF-8 lookup serves as the range and null check, so At is only asked for an index whose
    // UTF-8 entry exists.
    if (ShopItemName(item) == nullptr) return nullptr;
    return Sjis().names.At(item);
}

const char* ShopMessageSjis(int32_t messageId, bool secondClerk) {
    const int32_t r = ReactionIndex(messageId);
    if (r >= 0) {
        const ShopSjis& t = Sjis();
        // r is a row position from ReactionIndex, which matches the order Column used.
        return (secondClerk ? t.second : t.first).At(r);
    }
    if (ShopMessage(messageId, secondClerk) == nullptr) return nullptr;
    return Sjis().descriptions.At(messageId);
}
