/*
 * Builds the table that the table tests share and turns what it reports into plain values they can
 * compare. Start is Deal followed by Show; a test that must change cards calls the two itself and
 * makes its changes in between. Deal fills `dealt` with the card data and Show records the
 * matching views, so one card number finds both.
 */
#include "core/table/TableTest.h"

#include "engine/scene/SceneWalk.h"
#include "engine/ui/Image.h"

namespace tuppo {

TableTest::TableTest()
    : root(Build(R"(<image anchor="fill" color="#6BA83F">
                      <node name="propContent" anchor="bottom"/>
                      <include template="Prefabs/GamePanel/GameTable"/>
                    </image>)")),
      table(root.At("GameTable"), root.At("propContent")) {
    table.DisappearCallBack = [this](int more) { points += more; };
    table.onGameOver = [this](bool win, bool force) {
        // A win goes before `force`, which only tells the two kinds of loss apart.
        reports.push_back(win ? "won" : force ? "lost for good" : "lost");
    };
}

TableTest::Layer TableTest::Spread(const Numbers& faces) {
    Layer layer;
    // Steps of 8 units make neighbours touch without covering: index 7 lies at (8, 8).
    for (int i = 0; i < std::ssize(faces); ++i) layer.push_back({faces[i], i % 6 * 8, i / 6 * 8});
    return layer;
}

void TableTest::Deal(GameBuildInfo_New info, int level, std::optional<BlindBoxLayers> boxes) {
    table.EndGame();
    game = std::make_shared<GameData>(level);
    game->RandomCreateGame(std::move(info), boxes);
    dealt = CardsOn(*game);
}

void TableTest::Show(Mode mode, bool banner) {
    root.Part("level3Belt").SetActive(game->level == 2);
    table.BindGameData(game, mode, banner);
    table.DrawLayers();
    dealtViews.clear();
    // Recorded once, so a number keeps meaning the same card after it has left the board.
    for (const CardUI* card : table.BoardCards()) dealtViews.push_back(&card->GetNode());
}

void TableTest::Start(const std::vector<Layer>& layers, int level, Mode mode) {
    Deal(LevelOf(layers), level);
    Show(mode);
}

void TableTest::TapCards(const Numbers& cards) {
    for (int card : cards) Tap(View(card));
}

TableTest::Numbers TableTest::Faces(const GameTable::Cards& cards) {
    Numbers faces;
    for (const CardUI* card : cards) faces.push_back(static_cast<int>(card->cardData->type) + 1);
    return faces;
}

int TableTest::CountShown(std::string_view sprite) {
    return static_cast<int>(std::ranges::count_if(SceneWalk::VisibleNodes(), [&](const PlacedNode& placed) {
        const auto* image = placed.node->TryGet<Image>();
        // A prefix ending in a digit matches longer numbers too: "card1" would also count
        // "card10".
        return image && image->GetSprite() && image->GetSprite().Name().starts_with(sprite);
    }));
}

}  // namespace tuppo
