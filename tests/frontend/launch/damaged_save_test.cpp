// A damaged save file does not stop the game: the start screen still leads to a main menu that
// shows the values unreadable cells read as (-1 for a cell that fails its check, 0 for a record
// that cannot be read), and its plane buttons do nothing without planes.
#include <filesystem>
#include <fstream>

#include "engine/sprites/labels.h"
#include "frontend/main_view.h"
#include "frontend/start_scene.h"
#include "store/db_util.h"
#include "store/schema.h"
#include "support/game_fixture.h"

namespace {

class DamagedSaveTest : public GameFixture {
protected:
    std::string savePath() const { return dataFolder() + schema::kFileName; }
    // Closes the first-run save file, so that the damage is what the next start finds.
    void close() {
        DBUtil::closeDB();
        DBPATH.clear();
    }
    void startTheGame() {
        runScene(StartScene::scene());
        ASSERT_TRUE(advanceUntil(6.0f, [&] { return findByType<MainView>() != nullptr; }));
        advanceSeconds(2.5f);
    }
    std::string counter(const char* bar) const {
        return static_cast<engine::BitmapLabel*>(findFrame(bar)->children().front())->string();
    }
    void expectMenu(const char* gold, const char* dollars, int planes) {
        EXPECT_EQ(counter("gold_bgBar.png"), gold);
        EXPECT_EQ(counter("usd_bgBar.png"), dollars);
        EXPECT_EQ(MainView::planeCount(), planes);
    }
};

TEST_F(DamagedSaveTest, CellFailingItsCheckReadsMinusOne) {
    ASSERT_EQ(DBUtil::execSql("update userInfo set goldValue = (case substr(goldValue, 1, 1) when "
                              "'0' then '1' else '0' end) || substr(goldValue, 2)"),
              0);
    close();
    startTheGame();
    expectMenu("-1", "1000", 6);
    tapItem(findButton("rightArrow_Normal.png"));
    tapItem(findButton("purchase_Normal.png"));  // -1 gold buys nothing
    EXPECT_NE(findButton("purchase_Normal.png"), nullptr);
}

TEST_F(DamagedSaveTest, UnreadableFileGivesAnEmptyMenu) {
    const struct {
        const char* damage;
        std::function<void(const std::string&)> apply;
    } cases[] = {
        {"truncated",
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
         }},
        {"garbage",
         [](const std::string& path) {
             std::ofstream out(path, std::ios::binary | std::ios::trunc);
             for (int i = 0; i < 8192; ++i) {
                 out.put(static_cast<char>((i * 7919 + 13) % 251));
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        close();
        c.apply(savePath());
        startTheGame();
        expectMenu("0", "0", 0);
        tapItem(findButton("taskMode_Normal.png"));
        advanceFrames();
        EXPECT_NE(findByType<MainView>(), nullptr) << "no plane to fly";
    }
}

TEST_F(DamagedSaveTest, MissingPlaneTableIsMadeAgainWithItsFirstRunRows) {
    ASSERT_EQ(DBUtil::execSql("drop table airplaneInfo"), 0);
    close();
    startTheGame();
    expectMenu("40", "1000", 6);
    EXPECT_NE(findButton("upgrade_Normal.png"), nullptr) << "plane 1 is open";
}

}  // namespace
