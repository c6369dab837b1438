// The family's scripts played through the window as a family would: keys
// into the boxes, Ctrl+Return, the day chooser's calendar and OK, the date
// box's 「決まりの日に戻す」. After each step that is not typing, every box and
// what the window said are the core's session's for the same actions.

#include "plan/testing/family_scripts.h"
#include "plan/wording.h"
#include "window/date_box.h"
#include "window/day_chooser.h"
#include "window/testing/window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>

#include <variant>
#include <vector>

namespace pelundra::testing_support {
namespace {

class FamilyScriptTest : public WindowTest {
 protected:
  // What the window said last: the message shown at a box, else the
  // announcement.
  QString Said() {
    if (Message()->isVisible()) return Message()->text();
    auto* announcement = form->findChild<QWidget*>(QStringLiteral("announcement"));
    return announcement->isVisible() ? announcement->accessibleName() : QString();
  }

  void Play(const ScriptStep& step) {
    using K = ScriptStep::Kind;
    const QString box = QString::fromUtf8(step.box.data(), static_cast<qsizetype>(step.box.size()));
    switch (step.kind) {
      case K::type:
        Type(box.toLatin1().constData(),
             QString::fromUtf8(step.text.data(), static_cast<qsizetype>(step.text.size())));
        return;
      case K::pressAll:
        QTest::keyClick(Box("txtname"), Qt::Key_Return, Qt::ControlModifier);
        return;
      case K::choose: {
        auto* chooser = qobject_cast<DayChooser*>(form->ChooseDay(Box(box.toLatin1().constData())));
        ASSERT_NE(chooser, nullptr);
        const auto day = ParseDateText(step.text);
        ASSERT_TRUE(day);
        chooser->calendar()->setSelectedDate(ToQDate(*day));
        chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return;
      }
      case K::back: {
        auto* dateBox = qobject_cast<DateBox*>(Box(box.toLatin1().constData()));
        ASSERT_NE(dateBox, nullptr);
        QMenu* menu = dateBox->MakeMenu();
        menu->findChild<QAction*>(QStringLiteral("backToRule"))->trigger();
        delete menu;
        return;
      }
    }
  }
};

TEST_F(FamilyScriptTest, TheWindowDoesWhatTheCoreSays) {
  for (const FamilyScript& script : FamilyScripts()) {
    SCOPED_TRACE(std::string{script.name});
    form = std::make_unique<Form1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    std::vector<Action> actions;
    for (const ScriptStep& step : script.steps) {
      Play(step);
      actions.push_back(ActionOf(step));
      if (step.kind == ScriptStep::Kind::type) continue;
      const Step core = ApplyEach({}, actions);
      SCOPED_TRACE("after " + std::to_string(actions.size()) + " actions");
      for (const char* name : kOutputBoxes) {
        const auto it = core.session.boxes.find(name);
        EXPECT_EQ(Box(name)->text().toStdString(),
                  it == core.session.boxes.end() ? std::string{} : it->second.text)
            << name;
      }
      ASSERT_TRUE(core.said);
      // A day chosen in the chooser is said by its box, which the focus goes
      // back to, not by a notice too.
      EXPECT_EQ(Said().toStdString(), std::holds_alternative<DayChosen>(*core.said)
                                          ? std::string{}
                                          : WindowMessage(core.session, *core.said));
      if (const auto input = InputAtFault(*core.said); input && FaultAt(core.session, *input)) {
        EXPECT_EQ(form->focusWidget(), Box(std::string{NameOf(*input)}.c_str()))
            << "the box at fault";
      }
    }
  }
}

}  // namespace
}  // namespace pelundra::testing_support
