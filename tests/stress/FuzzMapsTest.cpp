#include "core/maps/MapSetReader.h"
#include "core/table/TableTest.h"
#include "standins/server/ServerCrypto.h"
#include "stress/Fuzz.h"

namespace tuppo {
namespace {

constexpr BlindBoxLayers kBlindBoxes{2, 2, 2, 2, 2, 2};

class FuzzMapsTest : public TableTest {
protected:
    enum Kind { Daily, Adventure, Pvp, Invite };

    static std::vector<std::string> Samples() {
        using namespace standins::server_crypto;
        const LevelLayers layers{{"1", Spread({0, 0, 0, 21})}, {"2", Spread({0, 0, 0, 22, 33})}};
        const LevelTriples pool{{"1", 1}, {"20", 1}};
        const std::vector one{MapData{7, {pool, pool, pool}, {layers, layers, layers}}};
        const std::vector three(3, MapData{8, {{}, pool}, {{}, layers}});
        return {JsonText(ToBase64(Gzip(JsonText(ToJson(one))))),
                JsonText(ToJson(AdventureMapData{1, three, three, three})),
                JsonText(ToJson(PvpMapData{1, three})), JsonText(ToJson(MapVersionData{1, three}))};
    }

    static std::vector<MapData> Read(Kind kind, const std::string& text) {
        if (kind == Daily) return MapSetReader::Daily(ReadJson<std::string>(text));
        if (kind == Adventure) return {MapSetReader::Adventure(text).hellMapData.at(2)};
        return kind == Pvp ? std::vector{MapSetReader::Pvp(text).mapData.at(0)}
                           : MapSetReader::Invite(text).mapData;
    }

    void Play(const MapData& map, int level) {
        Deal({map.level.at(level), map.blockTypeData.at(level)}, level, kBlindBoxes);
        if (!chance.Percent(20)) return;
        Show();
        for (int taps = 0; taps < 9 && !table.BoardCards().empty(); ++taps) {
            const GameTable::Cards board = table.BoardCards();
            Tap(board.back()->GetNode());
        }
        table.PushNewLayer();
        table.Refresh();
    }

    Chance chance{1};
};

TEST_F(FuzzMapsTest, ASetIsRefusedOrCanBePlayed) {
    const std::vector<std::string> samples = Samples();
    for (const Kind kind : {Daily, Adventure, Pvp, Invite}) ASSERT_NO_THROW(Read(kind, samples[kind]));
    Fuzz(samples, 150, [this](std::size_t kind, const std::string& text) -> std::string {
        std::vector<MapData> maps;
        try {
            maps = Read(Kind(kind), text);
        } catch (const std::runtime_error& refusal) {
            return refusal.what();
        }
        Play(chance.Among(maps), kind == Daily ? chance.Next(3) : 1);
        return "played " + std::string(dealt.size() % 20, '#');
    });
}

}  // namespace
}  // namespace tuppo
