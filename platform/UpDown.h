#pragma once
// An up-down control: two small arrow buttons that step a position between Min and Max. Bound to
// an edit (Associate), it writes each new position into the edit as a whole number and reads the
// edit's whole number before stepping.
#include <QWidget>

namespace platform {

class Edit;

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    // A bound control's position follows the edit: its whole number, when within Min and Max,
    // becomes the position.
    int Position() const;
    int Increment() const { return increment_; }
    void setMin(int value);
    void setMax(int value);
    void setIncrement(int value);
    // The program's setter: moves the position (held within Min and Max) and, when bound, writes
    // it into the edit. Emits no click.
    void setPosition(int value);

    // Binds the control to an edit; the caller places the control just right of it, and it takes
    // the edit's height. A bound control takes the edit's Up and Down keys, and a click on it puts
    // the focus in the edit. nullptr unbinds.
    void setAssociate(Edit* edit);
    Edit* Associate() const { return associate_; }

    // The user's click on an arrow: steps the position (never past Min or Max); when it moved, a
    // bound edit gets the new number and clicked is emitted. Also reachable by the Up and Down
    // keys in a bound edit.
    void stepUp();
    void stepDown();

signals:
    void clicked(bool up);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int direction);

    int min_ = 0;
    int max_ = 100;
    mutable int position_ = 0;
    int increment_ = 1;
    Edit* associate_ = nullptr;
};

} // namespace platform
