// The texts of the four talks around the Tubaki fights, written for this game. Entry n is line n of its
// script; null where the line shows no text of its own (the setup line 0, jumps, lines without a case,
// the end). Rows are separated by an empty row and hold at most 58 bytes once in Shift-JIS.
#include "game/talk/TubakiTalks.h"

#include <iterator>

namespace {

// clang-format off
constexpr const char* kBefore[] = {
    nullptr,
    "あら、めずらしい。\n\nこんなところにお客さんだなんて。",
    "こんにちは！　ここ、あなたのおうち？",
    "とっても大きなお屋敷だね。",
    "お屋敷じゃなくて、わたしの研究所よ。\n\nわたしはツバキ。魔法の研究をしているの。",
    "それで、あなたは何をしに来たのかしら。",
    "えっと、月のかけらを探して\n\n旅をしてるんだ。",
    "月のかけら……ふうん。",
    "何か知ってるの？",
    "知っているも何も、ひとつは\n\nわたしの実験に使っているところよ。",
    "とても強い魔力が詰まっているの。\n\n手放すつもりはないわ。",           // 10
    "ええっ、それは困るよ！",
    "困るのはわたしも同じよ。",
    "お願い、ちょっとだけ\n\n貸してくれないかな。",
    "（……なんだか、話が長くなりそう）",
    "ちょっとだけ、ですって？",
    "魔法使いに頼みごとをするなら、\n\nそれなりの覚悟がいるのよ。",
    "覚悟って、どんな？",
    "お手伝いなら、なんでもするよ。",
    "おそうじでも、おつかいでも！",
    "ふふっ、そういうのは間に合ってるわ。",                                   // 20
    "じゃあ、どうすればいいの？",
    "簡単なことよ。わたしの魔法を\n\n受けきってみせなさい。",
    "それって、つまり……。",
    "そう、勝負よ。",
    "ちょうど新しい呪文を試す相手が\n\nほしかったところなの。",
    "うう、やっぱりそうなるんだ。",
    "でも、負けないよ！",
    "ここまで来たんだもん。",
    "いい返事ね。",
    "炎に、ドリルに、よろいに、こうもり。\n\nどれから味わいたい？",             // 30
    "選ばせてあげるほど、\n\nわたしはやさしくないけれど。",
    "ぜ、全部はちょっと……。",
    "もう遅いわ。",
    "わかった、いくよ！",
    "さあ、研究の成果を\n\n見せてあげる！",
    "えいっ！",
    "いらっしゃい！",
    nullptr,
};

constexpr const char* kAfter[] = {
    nullptr,
    "……まさか、わたしの呪文が\n\nぜんぶ破られるなんて。",
    "あなた、見かけによらず\n\nなかなかやるじゃない。",
    "約束よ。月のかけらは持っていきなさい。",
    "ほんとに？　ありがとう！",
    "お礼なんていいわ。負けは負けだもの。",
    "ツバキさんの魔法、すごかったよ。\n\nドリルがいっぱい出てきて、びっくりした。",
    "当然よ。何年も研究してきたんだから。",
    "ねえ、どうしてそんなに\n\n研究してるの？",
    "ひとりで、こんな遠いところで。",
    "……それは、ひみつよ。",                                                   // 10
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 11 shows 10's
    "ただ、いつか誰にも負けない\n\n魔法使いになりたいの。",                   // 20
    "誰にも？",
    "ええ。だから、今日のことは\n\nしっかり覚えておくわ。",
    "次に会うときは、\n\nもっと強い呪文を用意しておくから。",
    "それまで、誰かに負けたりしないでよ。",
    "うん……がんばる。",
    "でも、次はもうちょっと\n\nやさしい魔法がいいな。",
    "何を言ってるの。手加減なんてしないわ。",
    "……まあ、お茶くらいなら\n\n出してあげてもいいけど。",
    "さ、行きなさい。\n\n外はもう暗くなるわよ。",
    "帰り道のこうもりには気をつけてね。",                                     // 30
    "あれは、わたしのしわざじゃないから。",
    "……たぶん。",
    "たぶんって！？",
    "もう、ツバキさんったら！",
    nullptr,
};

constexpr const char* kBefore02[] = {
    nullptr,
    "待っていたわよ、ぬりは。",
    "ツバキさん！？　どうしてここに？",
    "言ったでしょう。次に会うときは\n\nもっと強い呪文を用意しておくって。",
    "あれからずっと、研究を続けていたの。",
    "わざわざ、こんな遠くまで\n\n追いかけてきたの？",
    "追いかけたんじゃないわ。\n\n先回りしたのよ。",
    "（……それって、同じことじゃないかな）",
    "（でも、言ったら怒られそう）",
    "何か言った？",
    "な、なんでもないよ！",                                                   // 10
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 11 shows 20's
    "今度の呪文は、前とはわけがちがうわ。",                                   // 20
    "また勝負するの？",
    "わたし、先を急いでるんだけどなあ。",
    "急いでいるなら、なおさらよ。\n\nわたしを倒さないと先へは行けないもの。",
    "この道は、わたしの魔法で閉じてあるの。",
    "ずるい！",
    "ずるくなんかないわ。作戦よ。",
    "それに、空を飛べるようになったの。\n\nもう地面に縛られたりしない。",
    "えっ、飛べるの？　いいなあ。",
    "ふふ、うらやましいでしょう。",
    "雷も、氷も、星も呼べるわ。",                                             // 30
    "あなたのために、うさぎたちも\n\nたくさん呼んでおいたわよ。",
    "うさぎさんたちまで！？",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,            // 33 shows 40's
    "どう？　少しは怖くなった？",                                             // 40
    "ううん。",
    "ツバキさん、前よりずっと\n\n楽しそうな顔してる。",
    "だから、わたしも全力でいくね。",
    "……なによ、それ。",
    "調子が狂うわね。",
    "でも、いいわ。その顔が\n\nくやしさでいっぱいになるところを見せて。",
    "負けないもん！",
    "言ったわね。",
    "言ったよ！",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 50 shows 60's
    "それじゃあ、始めましょう。",                                             // 60
    "空と大地のあらゆる力よ、\n\nわが呼び声に応えなさい！",
    "わっ、空気がびりびりしてる……！",
    "これが、わたしの新しい魔法！",
    "受けきれるものなら、\n\n受けてみなさい！",
    "よーし……！",
    "いくよ、ツバキさん！",
    "えいっ！",
};

constexpr const char* kAfter02[] = {
    nullptr,
    "……また、負けちゃった。",
    "あんなに研究したのに。\n\n空まで飛べるようになったのに。",
    "ツバキさん、だいじょうぶ？",
    "平気よ。ちょっと魔力を\n\n使いすぎただけ。",
    "すごかったよ、今日の魔法。\n\n何度もあぶなかったもん。",
    "……あなたにそう言われると、\n\n悪い気はしないわね。",
    "（ツバキさん、少しだけ笑ってる）",
    nullptr,                                                                  // 8 shows the picture
    "ねえ、ぬりは。",
    "昔、わたしにも魔法を教えてくれる\n\n人がいたの。",                       // 10
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 11 shows 20's
    "その人は、今どこにいるの？",                                             // 20
    "さあ。もうずっと会っていないわ。\n\nでも、いつか見せてあげたいの。",
    "ツバキさんの魔法を？",
    "ええ。誰にも負けない、\n\nわたしだけの魔法を。",
    nullptr,                                                                  // 24 hides it
    "……きっと、見せられるよ。",
    "わたしも、もっと強くなって\n\nまた勝負しに来るね！",
    nullptr,
};
// clang-format on

static_assert(std::size(kBefore) == 39);
// Each size is the script's end line plus one (35, 67 and 27 here); a line beyond a table's size
// shows no text because `TalkLineText` returns an empty string.
static_assert(std::size(kAfter) == 36);
static_assert(std::size(kBefore02) == 68);
static_assert(std::size(kAfter02) == 28);

}  // namespace

// The name is what `PlayRecord::NoteTalk` records and what the validator reports. The Shift-JIS
// cache keys on the address of each of these objects, so each table is converted once for the
// whole run.
const TalkLines kTalkTubakiBeforeLines{"TalkTubakiBefore", kBefore};
const TalkLines kTalkTubakiAfterLines{"TalkTubakiAfter", kAfter};
const TalkLines kTalkTubaki02BeforeLines{"TalkTubaki02Before", kBefore02};
const TalkLines kTalkTubaki02AfterLines{"TalkTubaki02After", kAfter02};
