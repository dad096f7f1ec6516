#pragma once

#include <QDialog>

class AppContext;
class QLabel;
class QPushButton;

// Asks the teacher to switch the printer on before the results are printed.
// Accepted only by its "ok" button; "Отмена" and the close box decline.
class PrintConfirmWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintConfirmWindow(AppContext& context);

private:
    AppContext& context_;
};

// Shows the window modally; true when the teacher confirmed.
bool confirmPrinting(AppContext& context);
