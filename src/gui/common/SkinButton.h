#pragma once

#include <QAbstractButton>

// A picture used as a button: a normal bitmap and a "_move" bitmap shown while
// the pointer is over it, both read from the skin folder's area. It is a real
// button (keyboard focus, Space and Enter, accessible as a push button named
// by its caption), and one press is one click: the second press of a double
// click does nothing. A missing bitmap draws a plain text button instead.
class SkinButton : public QAbstractButton {
    Q_OBJECT
public:
    // `area` is the skin sub-folder ("main", "ID", ...); `name` the bitmap's
    // base name ("read" for read.bmp and read_move.bmp); `caption` names the
    // button for the user and is drawn when the bitmap is missing.
    SkinButton(const QString& skinFolder, const QString& area, const QString& name, const QString& caption,
        QWidget* parent = nullptr);

    void setHint(const QString& hint);
    const QString& hint() const { return hint_; }
    const QString& caption() const { return caption_; }

    void showNormalBitmap();
    void showHoverBitmap();
    // A picture of its own until the pointer first passes over the button
    // (the normal bitmap when that picture is missing).
    void showStartingPicture(const QString& path);
    bool isLit() const { return lit_; }

    QSize sizeHint() const override;

signals:
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadBitmap(const QString& fileName);

    QString folder_;
    QString name_;
    QString caption_;
    QString hint_;
    QPixmap bitmap_;
    bool lit_ = false;
};
