/*
 * Checks three widgets: the slider, the check box and the image view. For the first two, injected
 * touches run through a listener that stores each event, and the tests compare the whole list, so
 * an extra or missing event fails too. Both also have their value set in code, which must change
 * the state without an event. The image view is tested without touches, by the size and name it
 * takes from its picture.
 */
#include <vector>

#include "UiTestScene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"

using namespace engine;
using engine::ui::CheckBox;
using engine::ui::Slider;

namespace {

class SliderCheckBoxTest : public UiTestScene {};

TEST_F(SliderCheckBoxTest, TheSliderFollowsTheFingerAndReportsEachChange) {
    Slider* slider = Slider::create();
    slider->loadSlidBallTextures("switch.png", "switch.png", "");
    slider->ignoreContentAdaptWithSize(false);
    slider->setContentSize(Size(200, 20));
    // Anchored at its left end, the slider covers x = 100 to 300, so a touch at x stands for (x -
    // 100) / 200.
    slider->setAnchorPoint(Vec2(0, 0.5f));
    slider->setPosition(100, 300);
    slider->setPercent(100);
    std::vector<Slider::EventType> events;
    std::vector<int> percents;
    slider->addEventListener([&](Ref* sender, Slider::EventType type) {
        events.push_back(type);
        // Reads the percent during the event, so the list pairs each event with the value a
        // listener would see.
        percents.push_back(static_cast<Slider*>(sender)->getPercent());
    });
    scene->addChild(slider);

    // Already at a quarter, 50 / 200, so this touch gives two events. The ball is reported down
    // while the percent is still 100, and the change to 25 follows.
    TouchInjector::touchDown({150, 300});
    // One point further is 51 / 200 = 25.5, which is reported as 26.
    TouchInjector::touchMove({151, 300});
    TouchInjector::touchMove({400, 300});
    TouchInjector::touchUp();
    using E = Slider::EventType;
    EXPECT_EQ(events, (std::vector<E>{E::OnSlideBallDown, E::OnPercentageChanged, E::OnPercentageChanged,
                                      E::OnPercentageChanged, E::OnSlideBallUp}));
    EXPECT_EQ(percents, (std::vector<int>{100, 25, 26, 100, 100})) << "beyond the end stays at the maximum";

    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(events.size(), 5u) << "setting the percent in code reports nothing";
}

TEST_F(SliderCheckBoxTest, ACheckBoxFlipsOnATapOnly) {
    // Only the box picture is registered, not the cross, and the box takes its size from the
    // former.
    frame("cb.png", 30, 30);
    CheckBox* box = CheckBox::create("cb.png", "cb_cross.png", ui::Widget::TextureResType::Plist);
    box->setPosition(50, 50);
    std::vector<CheckBox::EventType> events;
    box->addEventListener([&](Ref*, CheckBox::EventType type) { events.push_back(type); });
    scene->addChild(box);
    EXPECT_EQ(box->getContentSize(), Size(30, 30));

    TouchInjector::tap(Vec2(50, 50));
    TouchInjector::touchDown({50, 50});
    // The finger goes down on the box but is lifted at x = 200, far outside its 30 points, so this
    // gesture must not flip it. The three gestures therefore give two events.
    TouchInjector::touchUp({200, 50});
    TouchInjector::tap(Vec2(50, 50));
    EXPECT_EQ(events,
              (std::vector<CheckBox::EventType>{CheckBox::EventType::Selected, CheckBox::EventType::Unselected}));
    box->setSelected(true);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SliderCheckBoxTest, AnImageViewTakesItsPictureOrItsNineSliceSize) {
    frame("tx_dialog_nen.png", 100, 80);
    ui::ImageView* image = ui::ImageView::create("tx_dialog_nen.png", ui::Widget::TextureResType::Plist);
    EXPECT_EQ(image->getContentSize(), Size(100, 80));
    // Until this is on, the view has the size of its picture. With it, the size set next holds and
    // is passed on to the picture, which is stretched to it.
    image->setScale9Enabled(true);
    image->setContentSize(Size(680, 350));
    EXPECT_EQ(image->getContentSize(), Size(680, 350));
    EXPECT_EQ(image->getPicture().getSize(), Size(680, 350));
    // An unknown picture still gives a view, with no size, that remembers the name it was asked
    // for.
    ui::ImageView* missing = ui::ImageView::create("nothing.png", ui::Widget::TextureResType::Plist);
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    EXPECT_EQ(missing->getTextureName(), "nothing.png");
}

}  // namespace
