// Status panels and progress bars take the colours the logic gives them (white, lime, yellow, red, ...);
// whatever the colour, the caption on it must stay readable. Checked on the rendered pixels, since a
// style sheet or a palette that Qt does not apply would pass any test of the settings alone.
#include "app/field.h"
#include "app/ui/binder.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// The strongest contrast between the colour at `background` and any pixel of the image: the text's
// darkest or lightest stroke against the panel it is drawn on.
double bestContrast(const QImage& image, const QColor& background) {
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, ui::contrastRatio(background, image.pixelColor(x, y)));
    return best;
}

const char* const kColours[] = {"white", "lime", "yellow", "red", "green", "purple", "aqua", "fuchsia"};

TEST(ReadableColours, APanelsCaptionReadsOnEveryColourTheLogicGivesIt) {
    FieldRegistry window(QStringLiteral("w"));
    Field& panel = window.declare(QStringLiteral("ppanel"), Control::Panel);
    QFrame frame;
    frame.setObjectName(QStringLiteral("ppanel"));
    auto* layout = new QHBoxLayout(&frame);
    auto* caption = new QLabel(QStringLiteral("finetuning mode"), &frame);
    layout->addWidget(caption);
    frame.resize(200, 40);
    ui::bindWidget(&frame, panel, window);
    for (const char* colour : kColours) {
        SCOPED_TRACE(colour);
        panel.setColor(QLatin1String(colour));
        const QImage image = caption->grab().toImage();
        const QColor background = image.pixelColor(1, 1);
        EXPECT_EQ(background, QColor(QLatin1String(colour)));
        EXPECT_GE(bestContrast(image, background), 4.5);
    }
}

TEST(ReadableColours, ABarsColourFillsItsDonePartAndItsCaptionStillReads) {
    FieldRegistry window(QStringLiteral("w"));
    Field& progress = window.declare(QStringLiteral("Progress"), Control::Progress);
    QProgressBar bar;
    bar.resize(400, 30);
    ui::bindWidget(&bar, progress, window);
    progress.setRange(0, 2);
    progress.setPosition(2);
    progress.setText(QStringLiteral("Set Q nom: 2 of 2 devices done, 1 failed"));
    const QImage plain = bar.grab().toImage();
    progress.setColor(QStringLiteral("red"));
    const QImage failed = bar.grab().toImage();
    // The middle of the bar, left of its caption, is the filled part: red now (the style shades it).
    const QColor fill = failed.pixelColor(12, failed.height() / 2);
    EXPECT_GT(fill.red(), 200);
    EXPECT_LT(fill.green(), 60);
    EXPECT_LT(fill.blue(), 60);
    EXPECT_GE(bestContrast(failed, fill), 4.5);
    // No colour: the bar looks as it did before.
    progress.setColor(QString());
    EXPECT_EQ(bar.grab().toImage(), plain);
}

TEST(ReadableColours, AStateWrittenInColouredTextReadsOnItsEdit) {
    FieldRegistry window(QStringLiteral("w"));
    Field& state = window.declare(QStringLiteral("comEdit"), Control::Edit);
    QLineEdit edit;
    edit.setObjectName(QStringLiteral("comEdit"));
    edit.resize(300, 30);
    ui::bindWidget(&edit, state, window);
    state.setText(QStringLiteral("Radio module: connected"));
    for (const char* colour : {"red", "green", "lime", "yellow", "black"}) {
        SCOPED_TRACE(colour);
        state.setTextColor(QLatin1String(colour));
        // Inside the edit's frame, whose own grey would count as text otherwise.
        const QImage image = edit.grab().toImage().copy(edit.rect().adjusted(4, 4, -4, -4));
        const QColor background = image.pixelColor(image.width() - 2, image.height() / 2);
        EXPECT_GE(bestContrast(image, background), 4.5);
    }
    // Dark enough already: the logic's own colour is kept.
    EXPECT_EQ(ui::readableColour(Qt::black, Qt::white), QColor(Qt::black));
    const QColor red = ui::readableColour(Qt::red, Qt::white);
    EXPECT_GT(red.red(), 150);
    EXPECT_EQ(red.green(), 0);
}

TEST(ReadableColours, ContrastRatioAndTheTextColourChosen) {
    EXPECT_NEAR(ui::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ui::contrastRatio(Qt::red, Qt::red), 1.0, 0.01);
    EXPECT_EQ(ui::readableTextOn(Qt::red), QColor(Qt::black));
    EXPECT_EQ(ui::readableTextOn(QColor(QStringLiteral("purple"))), QColor(Qt::white));
    EXPECT_EQ(ui::readableTextOn(QColor(QStringLiteral("lime"))), QColor(Qt::black));
}

} // namespace
