/*
 * Picks the one hint that fits the saved progress. Choose walks the gimmicks in the order of
 * AllGimmickTypes and stops at the first whose saved value is 0. Select maps that gimmick, with
 * item statuses where they matter, to a Hint id, and TextFor turns the id into its text or the
 * error text. All progress arrives through the readInt callback, which receives enum names as
 * keys, so renaming an enumerator's string changes which saved value is read.
 */
#include "hints/HintTable.h"

#include <array>
#include <cstddef>

#include "core/ItemType.h"

namespace {

using ReadInt = std::function<int(std::string_view)>;

// One entry per hint; the order is the order of AllTexts().
enum Hint : std::size_t {
    // clang-format off
    // BEGIN generated: hint ids
    kAllSolved,
    kRockPaperScissors,
    kBooks,
    kClock,
    kMugcups,
    kChess,
    kComputerPowerSupply,
    // This id and the next serve the same gimmick: the item's status decides whether the player is
    // told to use it or to go and take it.
    kUseTvRemote,
    kTakeTvRemote,
    kPCMonitor,
    kTakeMatchBou,
    kTakeMatchBako,
    kLightCandle,
    kCombineMatches,
    kKotatsu,
    kTVMonitor,
    kWine,
    kUseRing,
    kTakeRing,
    kDuckAndPigeon,
    kTakeBrokenKeyA,
    kTakeBrokenKeyB,
    kTakeGlue,
    kUseKey,
    kCombineKey,
    kUseHisha,
    kTakeHisha,
    kUseKin,
    kTakeKin,
    kUseKei,
    kTakeKei,
    kShogiBan,
    kPictureName,
    kUseIronPipe,
    kTakeIronPipe,
    kUseToiletPaper,
    kTakeToiletPaper,
    kRefrigeratorCans,
    kLockerAndRestroomTips,
    kUseAxe,
    kTakeAxe,
    kUnderThePillow,
    kThreeCardsTips,
    kUsePai1,
    kTakePai1,
    kUsePai2,
    kTakePai2,
    kUsePai3,
    kTakePai3,
    // Its value is 49, the last valid index. kHintCount after it is therefore 50, which is both
    // the array size and Select's answer for a gimmick without a row, so new ids must stand above
    // kHintCount.
    kFinalDoor,
    // END generated: hint ids
    // clang-format on
    kHintCount,
};

// The texts come from hints/hints.json. The three shogi-piece hints and the board hint are one
// text in which only the piece changes, so that a player who reads one recognises the others;
// likewise the three tile hints and the pedestal hint.
const std::array<std::string, kHintCount>& Texts() {
    // Built on the first call and shared by reference from then on; the language makes this
    // initialisation thread-safe. Assigning by id lets the statements stand in any order, but an
    // id without an assignment would give the player a blank hint.
    static const std::array<std::string, kHintCount> texts = [] {
        std::array<std::string, kHintCount> t;
        // clang-format off
        // BEGIN generated: hint texts
        t[kAllSolved] =
            "全部の謎が解けたね！\n"
            "出口のドアが開いたよ！\n"
            "さあ、ここから\n"
            "脱出しよう！！";
        t[kRockPaperScissors] =
            "緑のドアの横にある\n"
            "パネルを触ってみよう！\n"
            "廊下の壁の絵に描かれた\n"
            "石・ハサミ・紙と同じに\n"
            "グー・チョキ・パーを\n"
            "合わせてみよう！！";
        t[kBooks] =
            "本棚の本をよく見て！\n"
            "ワインの下にある\n"
            "引き出しの家具のロックと\n"
            "同じ並びになってるよ。\n"
            "本の位置と色に合わせて\n"
            "ロックの色を変えよう！！";
        t[kClock] =
            "4つのロックがある家具の\n"
            "真ん中下のロックは\n"
            "時刻で開くみたい！\n"
            "部屋の中の時計を探して\n"
            "その時刻を入れてみよう！！";
        t[kMugcups] =
            "4つのロックがある家具の\n"
            "右のロックは、テレビと\n"
            "ソファの間のテーブルにある\n"
            "5つのマグカップを表してるよ。\n"
            "同じ色に合わせよう！！";
        t[kChess] =
            "赤いドアとパソコンの間の\n"
            "家具にあるマス目のロックは\n"
            "テレビとソファの間の\n"
            "テーブルのチェス盤と\n"
            "同じになってるよ。\n"
            "同じ色の駒を置いていこう！\n"
            "数が多いから、\n"
            "ゆっくりでいいよ^^";
        t[kComputerPowerSupply] =
            "机の上のパソコンの\n"
            "電源が入ってないみたい。\n"
            "モニターの右にある本体の\n"
            "青い電源ボタンを\n"
            "押してみよう！！";
        t[kUseTvRemote] =
            "壁の大きなテレビが\n"
            "消えているね。\n"
            "持っているリモコンを選択して\n"
            "テレビに使ってみよう！！";
        // This text says the right-hand lock is already solved, which is the lock kMugcups
        // describes. Select checks only the remote's status, not that lock, so the text is true
        // only if AllGimmickTypes lists Mugcups before UseTvRemoteController. The other take hints
        // that speak of a solved lock depend on the list order in the same way.
        t[kTakeTvRemote] =
            "4つのロックがある家具の\n"
            "右のロックが解けて\n"
            "扉が開いているよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        t[kPCMonitor] =
            "冷蔵庫のロックは\n"
            "棒の長さが変わるよ。\n"
            "電源を入れたパソコンに\n"
            "映っているグラフに\n"
            "合わせてみよう！！";
        // Relies on Clock being solved earlier: its lock is the middle lower one named here.
        t[kTakeMatchBou] =
            "4つのロックがある家具の\n"
            "真ん中下のロックが解けて\n"
            "引き出しが開いているよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        t[kTakeMatchBako] =
            "赤いドアとパソコンの間の\n"
            "家具のロックが解けて\n"
            "下の引き出しが開いてるよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        t[kLightCandle] =
            "赤いドアの横の燭台の\n"
            "白いロウソクに\n"
            "火がついていないね。\n"
            "持っているマッチで\n"
            "火をつけてみよう！！";
        // Shown when both parts have been found but the combined set has not.
        t[kCombineMatches] =
            "マッチ棒とマッチ箱を拾ったね！\n"
            "どちらかのアイテムを\n"
            "選択してみよう！";
        t[kKotatsu] =
            "4つのロックがある家具の\n"
            "左のロックは、寝室の\n"
            "こたつの周りにある\n"
            "4つの座椅子を表してるよ。\n"
            "同じ色に合わせよう！！";
        t[kTVMonitor] =
            "寝室にある、引き出しが\n"
            "6つの白い家具の上の\n"
            "小箱がまだ閉まってるね。\n"
            "テレビに映っている家具と\n"
            "同じように引き出しを\n"
            "開けてみよう！！";
        t[kWine] =
            "寝室の大きな鏡の右にある\n"
            "ロッカーのロックは、\n"
            "リビングの壁に飾られた\n"
            "ワインに似ているよ。\n"
            "ボトルがある場所と\n"
            "向きを合わせよう！！";
        t[kUseRing] =
            "本棚に手の形の\n"
            "置物があるよ。\n"
            "見つけた指輪を\n"
            "はめてみよう！！";
        // The small box is the one kTVMonitor helps to open, so TVMonitor has to come before
        // UseRing in the list.
        t[kTakeRing] =
            "引き出しが6つの白い家具の\n"
            "上の小箱が開いたよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        t[kDuckAndPigeon] =
            "4つのロックがある家具の\n"
            "真ん中上のロックは\n"
            "2つの数を入れるよ。\n"
            "寝室のロッカーの中の\n"
            "アヒルのおもちゃと\n"
            "ハトの置物の数を数えて\n"
            "両方入れてみよう！！";
        // Names no solved puzzle: the lower drawer is described as simply open, and the upper one
        // as locked, which fits as long as UseKey is unsolved.
        t[kTakeBrokenKeyA] =
            "ベッドの足元にある\n"
            "木の小さな棚は、\n"
            "上の引き出しに\n"
            "鍵がかかってるね。\n"
            "でも下の引き出しは\n"
            "開いてるよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        t[kTakeBrokenKeyB] =
            "ワインの下にある\n"
            "引き出しの家具のロックが\n"
            "解けて、下の引き出しが\n"
            "開いてるよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        // The left lock is the subject of kKotatsu, so Kotatsu must precede UseKey.
        t[kTakeGlue] =
            "4つのロックがある家具の\n"
            "左のロックが解けて\n"
            "扉が開いているよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        t[kUseKey] =
            "ベッドの足元の木の棚の\n"
            "上の引き出しは\n"
            "鍵がかかってるね。\n"
            "アイテムボックスで\n"
            "くっつけた鍵を選択して\n"
            "鍵穴に使ってみよう！！";
        t[kCombineKey] =
            "割れた鍵の2つのかけらと\n"
            "接着剤を見つけたね！\n"
            "割れた鍵か接着剤の\n"
            "どれかを選択して\n"
            "くっつけてみよう！！";
        t[kUseHisha] =
            "寝室の将棋盤は、\n"
            "駒が足りないみたい。\n"
            "持っている[飛]の駒を\n"
            "足りない場所に\n"
            "置いてみよう！\n"
            "反対側の同じ場所にある\n"
            "駒をまねするといいよ！！";
        t[kTakeHisha] =
            "4つのロックがある家具の\n"
            "真ん中上のロックが解けて\n"
            "引き出しが開いているよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        t[kUseKin] =
            "寝室の将棋盤は、\n"
            "駒が足りないみたい。\n"
            "持っている[金]の駒を\n"
            "足りない場所に\n"
            "置いてみよう！\n"
            "反対側の同じ場所にある\n"
            "駒をまねするといいよ！！";
        // The drawer described as unlocked is the one kUseKey asks the player to open, so UseKey
        // must precede UseKin.
        t[kTakeKin] =
            "ベッドの足元の木の棚の\n"
            "鍵がかかっていた\n"
            "上の引き出しが開いたよ！\n"
            "中のアイテムを\n"
            "拾ってみよう！！";
        t[kUseKei] =
            "寝室の将棋盤は、\n"
            "駒が足りないみたい。\n"
            "持っている[桂]の駒を\n"
            "足りない場所に\n"
            "置いてみよう！\n"
            "反対側の同じ場所にある\n"
            "駒をまねするといいよ！！";
        t[kTakeKei] =
            "4つのロックがある家具の\n"
            "真ん中の引き出しの上に\n"
            "将棋の駒が置いてあるよ！\n"
            "拾ってみよう！！";
        // Names no particular piece, because Select returns it without looking at any item status.
        t[kShogiBan] =
            "寝室の将棋盤は、\n"
            "駒が足りないみたい。\n"
            "持っている駒を\n"
            "足りない場所に\n"
            "置いてみよう！\n"
            "反対側の同じ場所にある\n"
            "駒をまねするといいよ！！";
        t[kPictureName] =
            "廊下の青いドアは\n"
            "5文字を入れると開くよ。\n"
            "寝室の壁に飾られた絵には\n"
            "5文字のタイトルが\n"
            "ついているよ！！";
        t[kUseIronPipe] =
            "青いドアの先のトイレで\n"
            "トイレットペーパーが\n"
            "高い所にあって届かないね。\n"
            "アイテムボックスで\n"
            "鉄パイプを選択して\n"
            "ペーパーに使ってみよう！！";
        t[kTakeIronPipe] =
            "テレビの前のソファの下に\n"
            "何かあるみたい！\n"
            "調べて拾ってみよう！！";
        t[kUseToiletPaper] =
            "トイレに紙がないね(-_-;)\n"
            "持っている\n"
            "トイレットペーパーで\n"
            "補充してみよう！！";
        t[kTakeToiletPaper] =
            "高い所にあった\n"
            "トイレットペーパーが\n"
            "落ちてきたよ！\n"
            "拾ってみよう！！";
        t[kRefrigeratorCans] =
            "トイレの先のお風呂場の\n"
            "ショーケースが暗いね。\n"
            "下にあるロックを解こう！\n"
            "冷蔵庫の中の缶の\n"
            "場所と数がヒントだよ！！";
        t[kLockerAndRestroomTips] =
            "寝室のロッカーの図と\n"
            "トイレのふたの図を\n"
            "合わせると、5けたの\n"
            "数字になるよ！\n"
            "パソコンの右下にある\n"
            "引き出しのロックに\n"
            "入れてみよう！！";
        t[kUseAxe] =
            "廊下の木の箱には\n"
            "開け口がないね。\n"
            "持っている斧で\n"
            "壊してみよう！！";
        // The large box opens when the ring is placed, so UseRing must precede UseAxe.
        t[kTakeAxe] =
            "手の置物に指輪をはめたら\n"
            "下の大きな箱が開いたよ！\n"
            "調べて、中の物を\n"
            "拾ってみよう！！";
        t[kUnderThePillow] =
            "ベッドを調べてみて！\n"
            "枕の下に何かあるよ^^";
        // Names all three places where cards lie, whichever of them the player already has, since
        // no card status is read for this gimmick.
        t[kThreeCardsTips] =
            "3枚のカードは、枕の下、\n"
            "壊した木の箱、お風呂場の\n"
            "ショーケースにあるよ。\n"
            "お風呂の浴槽のガラス戸の\n"
            "ロックの6色とカードの\n"
            "6色が対応してるよ！\n"
            "ロックの上の図形を\n"
            "カードの通りになぞると\n"
            "数字が1つずつ出てくるよ！！";
        t[kUsePai1] =
            "最後のロックだよ！\n"
            "廊下の奥の出口のドアの\n"
            "ノブの下に、くぼみが\n"
            "3つある台があるよ。\n"
            "[一萬]の麻雀牌を\n"
            "1番のくぼみに\n"
            "はめてみよう！！";
        t[kTakePai1] =
            "パソコンの右下にある\n"
            "5けたのロックが解けたよ！\n"
            "引き出しの中の物を\n"
            "拾ってみよう！！";
        t[kUsePai2] =
            "最後のロックだよ！\n"
            "廊下の奥の出口のドアの\n"
            "ノブの下に、くぼみが\n"
            "3つある台があるよ。\n"
            "青い丸が2つの麻雀牌を\n"
            "2番のくぼみに\n"
            "はめてみよう！！";
        t[kTakePai2] =
            "将棋盤に駒が全部そろって\n"
            "左の家具の引き出しが\n"
            "開いたよ！\n"
            "中の物を拾ってみよう！！";
        t[kUsePai3] =
            "最後のロックだよ！\n"
            "廊下の奥の出口のドアの\n"
            "ノブの下に、くぼみが\n"
            "3つある台があるよ。\n"
            "縦の棒が3本の麻雀牌を\n"
            "3番のくぼみに\n"
            "はめてみよう！！";
        t[kTakePai3] =
            "お風呂のロックが解けたね！\n"
            "浴槽の排水口に何かが\n"
            "引っかかってるよ。\n"
            "拾ってみよう！！";
        // The general form of the three tile hints, returned without checking which tiles have
        // been found.
        t[kFinalDoor] =
            "最後のロックだよ！\n"
            "廊下の奥の出口のドアの\n"
            "ノブの下に、くぼみが\n"
            "3つある台があるよ。\n"
            "持っている麻雀牌を\n"
            "3つのくぼみに\n"
            "はめてみよう！！";
        // END generated: hint texts
        // clang-format on
        return t;
    }();
    return texts;
}

// Status 1 (held) and 2 (used up) both mean the item has been found.
bool Found(const ReadInt& readInt, ItemType item) { return readInt(EnumName(item)) != 0; }

// Returns kHintCount for a gimmick the table has no row for.
Hint Select(GimmickName::Type current, const ReadInt& readInt) {
    using G = GimmickName::Type;
    switch (current) {
        case G::None:
            // None reaches this point when Choose found no unsolved gimmick, so it stands for a
            // finished game rather than an error.
            return kAllSolved;
        case G::RockPaperScissors:
            return kRockPaperScissors;
        case G::Books:
            return kBooks;
        case G::Clock:
            return kClock;
        case G::Mugcups:
            return kMugcups;
        case G::Chess:
            return kChess;
        case G::ComputerPowerSupply:
            return kComputerPowerSupply;
        case G::UseTvRemoteController:
            // For example, status 0 gives kTakeTvRemote, while 1 or 2 gives kUseTvRemote.
            return Found(readInt, ItemType::TvRemoteController) ? kUseTvRemote : kTakeTvRemote;
        case G::PCMonitor:
            return kPCMonitor;
        case G::UseMatchSet:
            // The parts are tested before the set, so the player is sent for the first one
            // missing. With MatchBou 1 and MatchBako 0 the result is kTakeMatchBako. With both at
            // 2 and MatchSet at 1, the parts still count as found and the result is kLightCandle;
            // with MatchSet at 0 it is kCombineMatches.
            if (!Found(readInt, ItemType::MatchBou)) return kTakeMatchBou;
            if (!Found(readInt, ItemType::MatchBako)) return kTakeMatchBako;
            if (Found(readInt, ItemType::MatchSet)) return kLightCandle;
            return kCombineMatches;
        case G::Kotatsu:
            return kKotatsu;
        case G::TVMonitor:
            return kTVMonitor;
        case G::Wine:
            return kWine;
        case G::UseRing:
            return Found(readInt, ItemType::Ring) ? kUseRing : kTakeRing;
        case G::DuckAndPigeon:
            return kDuckAndPigeon;
        case G::UseKey:
            // Same scheme with three parts, asked for in a fixed order: with BrokenKeyA 1,
            // BrokenKeyB 0 and Glue 0, the hint is for BrokenKeyB, and the glue is not mentioned
            // until both halves are found.
            if (!Found(readInt, ItemType::BrokenKeyA)) return kTakeBrokenKeyA;
            if (!Found(readInt, ItemType::BrokenKeyB)) return kTakeBrokenKeyB;
            if (!Found(readInt, ItemType::Glue)) return kTakeGlue;
            if (Found(readInt, ItemType::Key)) return kUseKey;
            return kCombineKey;
        case G::UseHisha:
            return Found(readInt, ItemType::Koma_Hisha) ? kUseHisha : kTakeHisha;
        case G::UseKin:
            return Found(readInt, ItemType::Koma_Kin) ? kUseKin : kTakeKin;
        case G::UseKei:
            return Found(readInt, ItemType::Koma_Kei) ? kUseKei : kTakeKei;
        case G::ShogiBan:
            return kShogiBan;
        case G::PictureName:
            return kPictureName;
        case G::UseIronPipe:
            return Found(readInt, ItemType::IronPipe) ? kUseIronPipe : kTakeIronPipe;
        case G::UseToiletPaper:
            return Found(readInt, ItemType::ToiletPaper) ? kUseToiletPaper : kTakeToiletPaper;
        case G::RefrigeratorCans:
            return kRefrigeratorCans;
        case G::LockerAndRestroomTips:
            return kLockerAndRestroomTips;
        case G::UseAxe:
            return Found(readInt, ItemType::Axe) ? kUseAxe : kTakeAxe;
        case G::UnderThePillow:
            return kUnderThePillow;
        case G::ThreeCardsTips:
            return kThreeCardsTips;
        case G::UsePai_1:
            return Found(readInt, ItemType::Pai_1) ? kUsePai1 : kTakePai1;
        case G::UsePai_2:
            return Found(readInt, ItemType::Pai_2) ? kUsePai2 : kTakePai2;
        case G::UsePai_3:
            return Found(readInt, ItemType::Pai_3) ? kUsePai3 : kTakePai3;
        case G::FinalDoor:
            return kFinalDoor;
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can report a
    // new gimmick; at run time such a value ends here and becomes the error text.
    return kHintCount;
}

}  // namespace

HintChoice HintTable::Choose(const std::function<int(std::string_view)>& readInt) {
    // Stays None if the loop finds nothing unsolved, which Select reads as all solved.
    GimmickName::Type current = GimmickName::Type::None;
    for (GimmickName::Type g : AllGimmickTypes()) {
        // None is not a puzzle. Were it looked up and read as 0, the loop would stop on it and
        // announce that everything is solved.
        if (g == GimmickName::Type::None) continue;
        // Any value other than 0 counts as solved. If the first three gimmicks read 1, 0 and 1,
        // the second is chosen: progress made out of order does not move the hint past an earlier
        // gap.
        if (readInt(EnumName(g)) == 0) {
            current = g;
            break;
        }
    }
    // The item statuses are read through the same callback as the gimmicks, so both parts of the
    // choice describe one source of progress.
    return HintChoice{current, TextFor(current, readInt)};
}

std::string HintTable::TextFor(GimmickName::Type current, const std::function<int(std::string_view)>& readInt) {
    const Hint hint = Select(current, readInt);
    // The test must come before the indexing, because kHintCount lies one past the end of the
    // array.
    return hint == kHintCount ? ErrorText() : Texts()[hint];
}

const std::string& HintTable::ErrorText() {
    // Static, so the returned reference stays valid after the call.
    static const std::string text = "リワードエラー002\n想定外の進行状況です。";
    return text;
}

std::vector<std::string> HintTable::AllTexts() {
    // The copy follows the order of the Hint ids and leaves out the error text; callers can change
    // it without touching the shared array.
    const auto& texts = Texts();
    return std::vector<std::string>(texts.begin(), texts.end());
}
