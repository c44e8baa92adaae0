/*
 * Builds one radio button per stage choice in a group whose ids are the choices, and writes each
 * checked choice into the shared selection at once. OK runs the start-stage callback and then
 * accepts. Closing the dialog skips the callback but leaves whatever was checked in the selection.
 */
#include "dialogs/StageDialog.h"

#include <QButtonGroup>
#include <algorithm>

#include "dialogs/DialogLook.h"

namespace corvane {

namespace {

// The dialog's frame takes 8 pixels of its 192 width and 27 of its 370
// height on the desktop it was laid out for.
constexpr int kClientWidth = 184;
constexpr int kClientHeight = 343;

QRadioButton* makeStageButton(int choice, QWidget& dialog) {
  // Each choice is four stages on from the one before: choice 1 reads Stage 1 and choice 3 reads
  // Stage 9.
  auto* button = new QRadioButton(QStringLiteral("Stage %1").arg(4 * choice - 3), &dialog);
  button->move(58, 40 * choice);
  const QSize hint = button->sizeHint();
  // The size hint wins when it is larger, as it is under a zoomed style.
  button->resize(std::max(68, hint.width()), std::max(17, hint.height()));
  return button;
}

}  // namespace

StageDialog::StageDialog(StageSelection& selection, std::function<void()> startStageChosen,
                               QWidget* parent)
    : QDialog(parent),
      selection_(selection),
      startStageChosen_(std::move(startStageChosen)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("Select a stage"));
  giveDialogLook(*this);
  resize(kClientWidth, kClientHeight);
  okButton_->setGeometry(55, 282, 75, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, [this] { acceptStage(); });

  auto* group = new QButtonGroup(this);
  for (int choice = 1; choice <= StageSelection::kChoices; ++choice) {
    QRadioButton* button = makeStageButton(choice, *this);
    group->addButton(button, choice);
    stageButtons_[static_cast<std::size_t>(choice - 1)] = button;
  }
  connect(group, &QButtonGroup::idToggled, this, [this](int choice, bool checked) {
    // Only the newly checked button writes; the button being unchecked also sends a signal.
    if (checked) selection_.select(choice);
  });
}

void StageDialog::showModal() {
  // The button is checked again at each showing from the selection the game keeps.
  stageButton(selection_.selected()).setChecked(true);
  okButton_->setFocus();
  exec();
}

void StageDialog::acceptStage() {
  startStageChosen_();
  accept();
}

}  // namespace corvane
