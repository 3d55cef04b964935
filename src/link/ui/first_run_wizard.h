#pragma once

#include <QWidget>

namespace veltrix {
struct FirstRunWizardModel;
}

namespace veltrix::ui {

// TForm3, the first-time-run wizard "First time run": plug in the module, (driver notes), choose the
// module's port. Its module scan is the logic's (FormCreate), started by whoever starts the program.
class FirstRunWizard : public QWidget {
    Q_OBJECT
public:
    explicit FirstRunWizard(FirstRunWizardModel& model, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FirstRunWizardModel& m_model;
};

} // namespace veltrix::ui
