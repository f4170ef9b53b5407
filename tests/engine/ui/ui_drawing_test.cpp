/*
 * Renders small scenes of solid colours and reads single pixels to check clipping, the slider's
 * bar and image loading. Each drawing test registers its frames first, builds the nodes from them,
 * then renders again after a change, since an image shows only the state at the time it was taken.
 */
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/file_utils.h"
#include "engine/render/frame_image.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_fixture.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace {

using engine::Point;
using engine::Size;
using engine::Sprite;
using sprites_testing::solidFrame;

// Colours as red, green and blue without alpha, while the frames below are made with alpha in the
// top byte.
constexpr std::uint32_t kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

class UiDrawing : public sprites_testing::SpriteTest {};

TEST_F(UiDrawing, AScrollViewDrawsOnlyInsideItsViewAndLeavesTheRestAlone) {
    solidFrame("red", 300, 300, 0xffff0000);
    solidFrame("green", 20, 20, 0xff00ff00);
    Sprite* content = Sprite::createWithFrameName("red");
    // With its anchor at the corner the content would cover 50 to 350 both ways, so the black
    // samples at 200 and 250 can only come from clipping.
    content->setAnchor(Point{0, 0});
    engine::ScrollView* view = engine::ScrollView::create(Size{100, 100}, content);
    view->setPosition(Point{50, 50});  // the view covers 50..150 both ways
    scene()->addChild(view);
    Sprite* after = Sprite::createWithFrameName("green");
    after->setPosition(Point{400, 700});
    scene()->addChild(after);

    engine::FrameImage image = frame();
    EXPECT_EQ(at(image, 60, 60), kRed);
    EXPECT_EQ(at(image, 145, 145), kRed);
    EXPECT_EQ(at(image, 200, 200), kBlack);  // the content goes on there, unseen
    EXPECT_EQ(at(image, 60, 250), kBlack);
    EXPECT_EQ(at(image, 400, 700), kGreen);  // drawing after the view is not clipped

    // The content now runs from 50 - 250 = -200 to 100 in x, so the samples at 95 and 105 lie on
    // either side of its right edge.
    view->setContentOffset(Point{-250, 0});  // only 50 points of the content left in view
    image = frame();
    EXPECT_EQ(at(image, 95, 100), kRed);
    EXPECT_EQ(at(image, 105, 100), kBlack);
}

TEST_F(UiDrawing, ASliderBarIsCutAtTheValue) {
    solidFrame("track", 200, 20, 0xff0000ff);
    solidFrame("bar", 200, 20, 0xffff0000);
    // A tiny thumb keeps clear of the sampled pixels.
    solidFrame("thumb", 2, 2, 0xff00ff00);
    engine::Slider* slider = engine::Slider::create(Sprite::createWithFrameName("track"),
                                                    Sprite::createWithFrameName("bar"),
                                                    Sprite::createWithFrameName("thumb"));
    slider->setPosition(Point{240, 400});  // track x 140..340
    // The bar ends at 140 + 0.25 * 200 = 190, between the samples at 150 and 200. At 1 it reaches
    // 340 and covers the one at 330.
    slider->setValue(0.25f);
    scene()->addChild(slider);

    engine::FrameImage image = frame();
    EXPECT_EQ(at(image, 150, 400), kRed);
    EXPECT_EQ(at(image, 200, 400), kBlue);
    EXPECT_EQ(at(image, 330, 400), kBlue);
    slider->setValue(1.0f);
    image = frame();
    EXPECT_EQ(at(image, 330, 400), kRed);
}

TEST_F(UiDrawing, ImageItemsLoadTheirFilesAndAMissingPressedPictureShowsTheNormalOne) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    fs::path folder = fs::temp_directory_path() / ("ui_images_" + std::to_string(::getpid()));
    fs::create_directories(folder / "UI");
    engine::FrameImage picture;
    picture.width = 30;
    picture.height = 12;
    picture.argb.assign(30 * 12, 0xff00ff00u);
    ASSERT_TRUE(picture.savePng((folder / "UI" / "btn.png").string()));
    // Must come before the items are created, as their paths are relative to this root.
    engine::FileUtils::setAssetRoot(folder.string());

    engine::ImageMenuItem* item =
        engine::ImageMenuItem::create("UI/btn.png", "UI/missing.png", "UI/btn.png");
    EXPECT_EQ(item->contentSize(), (Size{30, 12}));
    EXPECT_EQ(item->selectedImage(), nullptr);
    // With no pressed picture to switch to, the normal one has to stay visible or the item would
    // vanish under the finger.
    item->selected();
    EXPECT_TRUE(item->normalImage()->isVisible());

    engine::ImageMenuItem* empty = engine::ImageMenuItem::create();
    EXPECT_EQ(empty->contentSize(), (Size{0, 0}));
    fs::remove_all(folder);
}

}  // namespace
