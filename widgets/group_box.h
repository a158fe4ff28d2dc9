#pragma once

#include <QGroupBox>

// A group box in the window's three-dimensional look: an etched frame whose top line runs
// through the middle of the caption, the caption at its left end. Its children stand where
// the window description puts them, inside or over the frame.
class TGroupBox : public QGroupBox {
    Q_OBJECT

  public:
    explicit TGroupBox(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
