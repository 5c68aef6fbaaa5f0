// The application's default error display, the confirmation dialog, their
// replacements, the start-up failure and the French translations.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <unistd.h>

#include "FormsHelpers.h"
#include "platform/gfx/FontWarmUp.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/MessageDialogs.h"

namespace tresilva::test {
namespace {

// SeenBox holds what one message box showed, read while it was still open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    QString shownText;  // what the long-text view holds, when there is one
    QSize size;
    QPoint pos;
};

// Reads the message box the code under test opens, then answers it.
void Answer(SeenBox& seen, std::function<void(QMessageBox&)> answer) {
    // HandleException and MessageDlg do not return until their box is answered, so the reading is
    // handed to Later to run while the modal box is up.
    Later([&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // When no message box is the active modal widget, nothing is recorded and nothing is
        // answered.
        if (!box) return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        // The button texts are sorted, so the comparison does not depend on the order the box lays
        // them out in.
        seen.buttons.sort();
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        if (box->escapeButton()) seen.escapeButton = box->escapeButton()->text();
        // The long-text view is found by its object name. It exists only for messages too long for
        // the plain text, so shownText stays empty otherwise.
        if (auto* view = box->findChild<QPlainTextEdit*>("tresilva_msgbox_text")) seen.shownText = view->toPlainText();
        // frameGeometry includes the window frame, so the size checked against the screen is the
        // outer size.
        seen.size = box->frameGeometry().size();
        seen.pos = box->pos();
        // The answer comes last, so every field is read before the box closes.
        answer(*box);
    });
}

void Press(QMessageBox& box, int key) {
    // The key press is sent synchronously to the box itself, with no key release.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &event);
}

TEST(ErrorDisplayTest, DefaultBoxShowsTheMessageWithAFullStop) {
    SeenBox seen;
    Answer(seen, [](QMessageBox& box) { box.buttons().front()->click(); });
    HandleException(Exception("'abc' n'est pas une valeur en virgule flottante correcte"));
    EXPECT_EQ(seen.title, "Tresilva test");
    // The display adds the full stop. A message without one ends with "." in the box.
    EXPECT_EQ(seen.text, "'abc' n'est pas une valeur en virgule flottante correcte.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_TRUE(seen.shownText.isEmpty());
}

TEST(ErrorDisplayTest, AVeryLongMessageStaysExactAndWithinTheScreen) {
    // The message is 30000 sevens followed by the usual sentence.
    const std::string message = "'" + std::string(30000, '7') + "' n'est pas une valeur en virgule flottante correcte";
    SeenBox seen;
    Answer(seen, [](QMessageBox& box) { box.buttons().front()->click(); });
    HandleException(Exception(message));
    const QString expected = QString::fromStdString(message + ".");
    // Both the box text and the long-text view must hold the whole message plus its full stop:
    // nothing is shortened.
    EXPECT_EQ(seen.text, expected);
    EXPECT_EQ(seen.shownText, expected);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(seen.size.width(), screen.width());
    EXPECT_LE(seen.size.height(), screen.height());
}

TEST(ErrorDisplayTest, ReplaceableAndCaughtForEveryEscapingError) {
    ErrorCatcher errors;
    // An EListError thrown with no text reaches the replaced display as the French out-of-bounds
    // message, again ending with a full stop.
    CallGuarded([] { throw EListError(); });
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Index liste hors bornes."});
}

TEST(StartupTest, AnUnreadableLayoutGivesExitStatusOne) {
    ErrorCatcher errors;
    // status starts at 0, so the expected 1 can only come from StartupFailed.
    int status = 0;
    try {
        TForm form(nullptr);
        form.LoadLayoutResource("layouts/none-such.layout");
    } catch (const std::exception& e) {
        status = Application.StartupFailed(e);
    }
    EXPECT_EQ(status, 1);
    ASSERT_EQ(errors.texts.size(), 1u);
    // The single error shown names the layout that could not be read.
    EXPECT_NE(errors.texts[0].find("none-such.layout"), std::string::npos);
}

TEST(StartupDeathTest, FinalizeWaitsForTheFacesBeingRead) {
    // The program lists the installed faces on a second thread; a run that
    // ends at once must not take the application away from under it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style makes gtest run the child afresh rather than fork it from a process
    // that may already run threads. The block must reach _exit(0) after Finalize has returned
    // while the warm-up thread was started.
    EXPECT_EXIT(
        {
            StartFontWarmUp();
            Application.Finalize();
            delete QCoreApplication::instance();  // here the test's, as the program's is in Finalize
            _exit(0);  // what the test's environment set up on it is not taken down: no leak check
        },
        testing::ExitedWithCode(0), "");
}

TEST(MessageDlgTest, ConfirmationAsksWithOkAndAnnuler) {
    SeenBox seen;
    // Escape picks the box's escape button, Annuler, so MessageDlg gives mrCancel.
    Answer(seen, [](QMessageBox& box) { Press(box, Qt::Key_Escape); });
    EXPECT_EQ(MessageDlg("Voulez-vous ouvrir la page ?", mtConfirmation, MsgDlgButtons({mbOK, mbCancel})), mrCancel);
    EXPECT_EQ(seen.title, "Confirmation");
    EXPECT_EQ(seen.text, "Voulez-vous ouvrir la page ?");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QStringList{"Annuler", "OK"}));
    EXPECT_EQ(seen.defaultButton, "OK");
    EXPECT_EQ(seen.escapeButton, "Annuler");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = QRect(seen.pos, seen.size).center();
    // The box centre may be off the centre of the available screen area by up to 2 pixels, which
    // allows for rounding of odd sizes.
    EXPECT_LE(std::abs(centre.x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(centre.y() - screen.center().y()), 2);

    // A second call on the same seen clicks the default button, OK, which gives mrOk.
    Answer(seen, [](QMessageBox& box) { box.defaultButton()->click(); });
    EXPECT_EQ(MessageDlg("Encore ?", mtConfirmation, MsgDlgButtons({mbOK, mbCancel})), mrOk);
}

TEST(MessageDlgTest, TestsReplaceTheDialog) {
    std::string asked;
    // The replacement checks the type and buttons it is handed and answers mrOk without opening
    // any window.
    auto previous = SetMessageDlgFunction([&](const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
        asked = text;
        EXPECT_EQ(type, mtConfirmation);
        EXPECT_EQ(buttons, MsgDlgButtons({mbOK, mbCancel}));
        return mrOk;
    });
    EXPECT_EQ(MessageDlg("Question", mtConfirmation, MsgDlgButtons({mbOK, mbCancel})), mrOk);
    EXPECT_EQ(asked, "Question");
    // The previous function is put back, so later tests open the real dialog again.
    SetMessageDlgFunction(previous);
}

TEST(TranslationsTest, QtSpeaksFrench) {
    ASSERT_TRUE(InstallFrenchTranslations());
    // Once the French translations are installed, this Qt source string comes back different from
    // the source text.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), "&Undo");
}

}  // namespace
}  // namespace tresilva::test
