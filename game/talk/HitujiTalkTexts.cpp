// The texts of the two talks around the sheep butler's counting game, written for this game. Entry n
// is line n of its script; null where the line shows no text of its own (the setup line 0, jumps, lines
// without a case). Rows are separated by an empty row and hold at most 58 bytes once in Shift-JIS.
#include "game/talk/HitujiTalks.h"

#include <iterator>

namespace {

// clang-format off
constexpr const char* kBefore[] = {
    nullptr,
    "ようこそ、最上階の遊戯室へ。\n\nお待ちしておりました、お嬢さま。",
    "あっ、ひつじの執事さん！\n\nさっきのひつじさんたちの仲間？",
    "わたくし、執事長を務めております。\n\n以後お見知りおきを。",
    "執事長……いちばんえらい\n\nひつじさんなんだ。",
    "恐れ入ります。本日はお嬢さまに\n\nささやかな余興をご用意いたしました。",
    "よきょう？",
    "（……お嬢さまには少々\n\n骨の折れる余興かもしれませんが）",
    "いま、何か小さい声で言わなかった？",
    "いいえ、何も。",
    "では、決まりごとをご説明いたしましょう。",
    nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "これより、わたくしの部下たちが\n\nこの部屋へ次々と参ります。",
    "お嬢さまには、その者たちを\n\nぽこぽこと倒していただきたいのです。",
    "杖でも魔法でも、踏んでいただいても\n\nかまいません。",
    "ええっ、ひつじさんを倒しちゃうの！？",
    "ご心配なく。皆、ふかふかの毛で\n\n守られておりますゆえ。",
    "そ、そういうものなの……？",
    "倒れた者は、このわたくしが\n\n一匹残らず数えております。",
    "数はお部屋の上の方に\n\nお示しいたしますので。",
    "それで、何匹倒せばいいの？",
    "千匹でございます。",
    nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "百匹ごとに、ささやかな\n\nごほうびもご用意しております。",
    "せ、千匹！？",
    "そんなにいるの！？　この塔に！？",
    "数えるだけで日が暮れちゃうよ……。",
    "ねえ、百匹くらいにまけてくれない？",
    "なりません。",
    "千という数には、われら執事の\n\n誇りがかかっております。",
    "それに、千匹を倒された方は\n\nまだどなたもいらっしゃいません。",
    "……それって、わたしが\n\nいちばん最初になれるってこと？",
    "左様でございます。",
    nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "途中でお帰りになっても、\n\nとがめはいたしません。",
    "ただし、数はまた最初から\n\nとなりますが。",
    "うーん……。",
    "いかがなさいますか、お嬢さま。",
    "もちろん、お受けいただけますね？",
    "……よーし、やってみる！",
    "さすがはお嬢さま。",
    "それでは皆の者、位置につきなさい。",
    "お嬢さまに失礼のないよう、\n\n全力でお相手するのですよ。",
    "全力なんだ……。",
    nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "準備はよろしいですか。",
    "ひつじの執事、総勢千匹。",
    "ぽこぽこヒツジさん、開始でございます！",
    "いっくよー！",
};

constexpr const char* kAfter[] = {
    nullptr,
    "はあ、はあ……せ、千匹……！",
    "お見事でございます、お嬢さま。",
    "まさか本当に千匹すべてを\n\n倒してしまわれるとは。",
    "わたくし、数えながら\n\n手が震えておりました。",
    "もう、目をつぶっても\n\nひつじさんしか浮かばないよ……。",
    "今夜はよくお眠りになれるかと。",
    "（眠るときにひつじを数えたら、\n\n夢の中でもぽこぽこしちゃいそう……）",
    "ねえ、倒れたひつじさんたち、\n\nみんな大丈夫なの？",
    "ご覧のとおり、皆ぴんぴんしております。",
    nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "よかったあ。",
    "でも、すっごく楽しかった！",
    "そのお言葉、部下たちも\n\n喜ぶことでしょう。",
    "千匹を倒された最初のお方として、\n\nお名前を記録させていただきます。",
    "お嬢さまのお名前は……。",
    "……はっ、まだ伺っておりませんでした。",
    "これは執事として一生の不覚。",
    "ぬりはだよ。",
    "ぬりはさま。しかと覚えました。",
    "またいつでもお越しくださいませ。",
    nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "次は二千匹でお待ちしております。",
    "どうぞ、お気をつけてお帰りくださいませ。",
};
// clang-format on

static_assert(std::size(kBefore) == 84, "one entry per line of the talk before the game");
static_assert(std::size(kAfter) == 42, "one entry per line of the talk after it");

}  // namespace

const TalkLines kTalkHitujiBeforeLines{"TalkHitujiBefore", kBefore};
const TalkLines kTalkHitujiAfterLines{"TalkHitujiAfter", kAfter};
