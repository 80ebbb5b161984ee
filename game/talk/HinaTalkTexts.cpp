// The texts of the three talks of the chase after Hina, written for this game. Entry n is line n of
// its script; null where the line shows no text (the setup line 0, lines without a case, the jumps,
// whose lines show their target's text, the end). Rows are separated by an empty row and hold at
// most 58 bytes once in Shift-JIS.
#include "game/talk/HinaTalks.h"

namespace {

// clang-format off
constexpr const char* kBefore[] = {
    nullptr,
    // 1-3 over the picture of Hina.
    "……あれ？　あそこに浮かんでるのって……",
    "ヒナちゃん！　やっぱりヒナちゃんだ！",
    "あら、ぬりは。\n\nこんな砂漠の真ん中で会うなんてね。",
    nullptr,
    "ずっと探してたんだよ！\n\n急に村からいなくなっちゃうんだもん。",
    "みんな心配してるよ。\n\nいっしょに帰ろう？",
    "帰る？　ふふ、それはできないの。",
    "わたしには、やらなくちゃ\n\nいけないことがあるから。",
    "やらなくちゃいけないこと……？",
    "（ヒナちゃん、なんだか\n\nいつもと様子がちがう……）",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,    // 11-19
    "（笑ってるのに、目が\n\nぜんぜん笑ってない気がする……）",
    "そんな顔しないで。\n\nわたしは元気よ、見てのとおり。",
    "ヒナ、そろそろ行かないと。\n\n月が昇るまでに着けなくなるよ。",
    "わかってるわ、ファリリナ。",
    "え、だれ？　その子、\n\nヒナちゃんのお友だち？",
    "旅の道連れ、ってところかしら。",
    "この子が道を教えてくれるの。\n\nわたしの探しものへの道をね。",
    "探しものって、なに？\n\nわたしも手伝うよ！",
    "魔法だって、ここに来るまでに\n\nたくさん覚えたんだから。",
    "……ぬりはは、ちっとも変わらないわね。",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 30-39
    "ヒナちゃんだって、ちっとも\n\n変わってないって思ってたのに。",
    "ねえ、ちゃんと話してよ。\n\nなにがあったの？",
    "（どうしてだろう。すぐそこにいるのに、\n\nヒナちゃんがすごく遠く感じる）",
    "話しても、きっとわからないわ。",
    "それに、もう決めたことなの。",
    "止めたいのなら、\n\n追いかけてきなさい。",
    "追いかける……？",
    "わかった。どこまでだって\n\n追いかけるよ！",
    "ふふ、言ったわね。\n\nでも、わたしは速いわよ？",
    "かけっこなら、ヒナちゃんに\n\n負けたことないもん！",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,    // 50-58
    "それは小さいころの話でしょう。",
    "道の途中には、わたしの\n\nお友だちを置いていくわ。",
    "ヒナ、本当にいいの？\n\nこの子は、あなたの……",
    "……ううん、なんでもない。\n\nわたしは先に行ってるね。",
    "ちょっと待って、\n\nまだ話は終わってないよ！",
    "続きは、追いついてからよ。",
    "それじゃあね、ぬりは。",
    "ついてこられるものなら、\n\nついてきなさい！",
    nullptr,  // 67: the end
};

constexpr const char* kAfter[] = {
    nullptr,
    "……本当にここまで\n\nついてくるなんてね。",
    "はあ、はあ……\n\nつ、つかまえたよ、ヒナちゃん！",
    "つかまえた？　まだ\n\n指一本ふれてないじゃない。",
    "うっ……それは、そうだけど。",
    "でも、少しだけ見直したわ。",
    "だから、最後のお友だちを\n\n紹介してあげる。",
    "えっ、ちょっと、ヒナちゃん！？",
    nullptr,  // 8: the end
};

constexpr const char* kAlone[] = {
    nullptr,
    "……行っちゃった。",
    "ヒナちゃん、いったい\n\nなにを探してるんだろう。",
    "それに、あのファリリナって子……\n\nなにか言いかけてた。",
    "でも、あきらめないよ。\n\nかならず連れて帰るんだから！",
    nullptr,  // 5: the end
};
// clang-format on

}  // namespace

const TalkLines kTalkHinaBeforeLines{"TalkHinaBefore", kBefore};
const TalkLines kTalkHinaAfterLines{"TalkHinaAfter", kAfter};
const TalkLines kTalkHinaAloneLines{"TalkHinaAlone", kAlone};
