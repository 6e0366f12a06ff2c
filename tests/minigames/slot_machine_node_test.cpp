/*
 * Checks how a reel node stacks inserted cells, and that the shared manager advances its turn time
 * and forgets it once it is removed.
 */
#include "minigames/SlotWidgetTest.h"
#include "minigames/slotmachine/SlotMachineManager.h"
#include "minigames/slotmachine/SlotMachineNode.h"

using SlotMachineNodeTest = SlotWidgetTest;

TEST_F(SlotMachineNodeTest, InsertedNodesStackAndTheManagerTicksEachNodeUntilItGoes) {
    SlotMachineNode* reel = SlotMachineNode::create();
    reel->setAlignStyle(SlotMachineNode::kAlignUp);
    scene->addChild(reel);
    for (int i = 0; i < 3; ++i) {
        engine::Node* cell = engine::Node::create();
        cell->setContentSize(engine::Size(50, 40));
        reel->insertNode(cell);
    }
    const std::vector<engine::Node*> cells(reel->getListView()->getChildren().begin(),
                                           reel->getListView()->getChildren().end());
    ASSERT_EQ(cells.size(), 3u);
    // Cells are 40 high and stack upwards, so the third starts at 2 * 40 = 80.
    EXPECT_FLOAT_EQ(cells[2]->getPositionY(), 80);

    SlotMachineManager* manager = SlotMachineManager::getInstance();
    // The manager hangs under the reel, yet it is still used below after the reel has been
    // removed.
    EXPECT_EQ(manager->getParent(), reel);
    manager->startTimer();
    reel->startTurn();
    frames.step(3);
    EXPECT_GT(reel->getCurrentTime(), 0.0f);

    reel->removeFromParent();
    frames.step();
    EXPECT_TRUE(manager->getSlots().empty()) << "a reel node that is gone is not ticked";
    // The manager is a shared instance, so its updates are cleared before the next test.
    manager->cleanAllUpdate();
}
