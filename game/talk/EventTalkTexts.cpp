// The texts of the nine event talks, written for this game. Entry n is line n of its script; null
// where the line shows no text (the setup line 0, jumps, the end). Rows are separated by an empty
// row and hold at most 58 bytes once in Shift-JIS.
#include "game/talk/EventTalks.h"

namespace {

// clang-format off
constexpr const char* kStart[] = {
    nullptr,
    "いいお天気！　今日はお散歩日和だね。",
    "……あれ？　空の向こうに、見たことのない塔が\n\nぽっかり浮かんでる。",
    "あんなところに塔なんて、あったかなあ。",
    "うーん……考えてもわからないや。",
    "よし、行って確かめてみよう！\n\n杖も帽子も、ちゃんと持ったしね。",
    nullptr,
};

constexpr const char* kAsuka[] = {
    nullptr,
    "やっと見つけた。ずいぶん\n\nのんびり歩いてるのね、ぬりは。",
    "アスカちゃん！？　どうしてこんなところに？",
    "あの塔に一番乗りするのは、このわたしよ。\n\nあなたには先を越させないわ。",
    "一番乗りって……競争だったの？",
    nullptr,
    "ふふん、わたしの魔法の腕前、\n\n忘れたわけじゃないでしょうね？",
    "（また始まった……アスカちゃんの\n\n負けず嫌い）",
    "今日こそはっきりさせてあげる。\n\nどっちが上か、ね。",
    "わたしはただ、塔を見に行きたいだけなのに。",
    "でも、ここで引き下がるのもなんだかくやしいな。",
    "その意気よ。でも、相手はわたしじゃないわ。",
    "この子に遊んでもらいなさい。\n\n塔のてっぺんで待ってるわよ！",
    "あっ、待ってよアスカちゃん！",
    "……行っちゃった。\n\nまずはこの子をなんとかしないと。",
    "せいぜいがんばりなさいな！",
    nullptr,
};

constexpr const char* kTubaki[] = {
    nullptr,
    "この先から、だれかの気配がする……。",
    nullptr,
    nullptr,
    "そこの魔法使いさん、止まってくださいな。",
    "わっ、びっくりした。あなたはだれ？",
    "わたくしはツバキ。このお城の留守を\n\nあずかる者ですわ。",
    "お城の人？　えっと、勝手に入ってごめんなさい。",
    "あら、素直なのはよろしいこと。",
    "ですが、ここから先へお通しするわけには\n\nまいりませんの。",
    nullptr,
    "どうしても通りたいの。あの塔へ行くには\n\nここを抜けないといけないんだ。",
    "お願い、ちょっとだけでいいから！",
    "困った方ですわね。それなら、\n\n腕前を見せていただきましょうか。",
    "うん、受けて立つよ！",
    "まずはこの子のお相手を。",
    "ええっ、ツバキさんが相手じゃないの？",
    "わたくしが出るまでもありませんわ。",
    "無事に越えられたら、\n\n奥でまたお会いしましょう。",
    "よーし、やってやるんだから！",
};

constexpr const char* kDesert[] = {
    nullptr,
    "うう、暑い……どこまで行っても砂ばっかり。",
    "帽子がなかったら、とっくに\n\n干からびてたかも。",
    "あっ、向こうに見えるのはオアシス……？",
    "……じゃなくて、ただの砂山だった。\n\nがっかり。",
    nullptr,
};

constexpr const char* kSnow[] = {
    nullptr,
    "さむっ！　砂漠の次は雪の森なの？",
    "木も地面も、ぜんぶ真っ白だ。",
    "足あとがわたしのしかない……\n\nなんだか心細いな。",
    "ううん、弱気はだめ！　走ってあったまろう！",
    nullptr,
};

constexpr const char* kCastle[] = {
    nullptr,
    "大きなお城……。",
    "扉が開いてる。\n\n入っていいってこと、なのかな？",
    "中は静かだけど、だれかに\n\n見られてるような気がする。",
    "塔はもうすぐそこ。\n\nここを抜ければきっと近づけるはず。",
    "おじゃましまーす……！",
    nullptr,
};

constexpr const char* kLake[] = {
    nullptr,
    "きれいな湖……。",
    "水面に塔が逆さまに映ってる。",
    "見上げると、塔がずいぶん近くなった。",
    "ここまで来たんだもん、もうひと息だね。",
    "よし、もうちょっとだけがんばろう！",
    nullptr,
};

constexpr const char* kHituji[] = {
    nullptr,
    "あれ？　ひつじさんがいっぱい……。",
    "ようこそおいでくださいました、お嬢さま。",
    "しゃべった！？　しかも燕尾服着てる！",
    "わたくしども、この塔にお仕えする\n\nひつじの執事でございます。",
    "執事さん……がこんなにたくさん？",
    "はい。総勢千匹でお迎えいたします。",
    "せ、千匹！？",
    "どうぞ、ごゆるりと。",
    "えっと、お茶でも出してくれるの？",
    nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "いいえ、お嬢さまのお相手をいたします。",
    "お相手って……まさか、戦うの？",
    "主の言いつけでございますので。",
    "千匹ぜんぶと！？　そんなの無理だよ！",
    "ご安心を。ひとりずつ、順番に参ります。",
    "順番ならいいって話じゃないってば！",
    "うう……でも、通してくれそうにないし。",
    "わかった、まとめてかかってきなさい！",
    "では、一番手から参ります。",
    "もう、どうにでもなれーっ！",
    nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "それでは、お覚悟を。",
    nullptr,  // line 41: the guard ends the talk before it shows
};

constexpr const char* kMoon[] = {
    nullptr,
    "……ここが、月？",
    "塔のてっぺんから、ほんとうに\n\n月まで来ちゃった。",
    "足もとがふわふわする。\n\n空気はちゃんとあるみたい。",
    "見下ろすと、地上がちっちゃく見える。",
    "今まで歩いてきた道も、きっとあのあたり。",
    "ここにも、まだ見たことのない場所が\n\nたくさんありそう。",
    "よし、探検再開だ！",
    nullptr,
};
// clang-format on

}  // namespace

// Each TalkLines pairs a name with its array; the scripts in EventTalks.cpp refer to them by these
// constant names.
const TalkLines kTalkEventStartLines{"TalkEventStart", kStart};
const TalkLines kTalkEventAsukaLines{"TalkEventAsuka", kAsuka};
const TalkLines kTalkEventTubakiLines{"TalkEventTubaki", kTubaki};
const TalkLines kTalkEventDesertLines{"TalkEventDesert", kDesert};
const TalkLines kTalkEventSnowLines{"TalkEventSnow", kSnow};
const TalkLines kTalkEventCastleLines{"TalkEventCastle", kCastle};
const TalkLines kTalkEventLakeLines{"TalkEventLake", kLake};
const TalkLines kTalkEventHitujiLines{"TalkEventHituji", kHituji};
const TalkLines kTalkEventMoonLines{"TalkEventMoon", kMoon};
