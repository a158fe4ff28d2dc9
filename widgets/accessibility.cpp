/*
 * Supplies Qt's accessibility layer with interfaces for the string grid, the paint box, announcers
 * and the windows that hold them. Once the factory is installed, Qt calls it when an object's
 * interface is first asked for. An announcer is a plain QObject, which QAccessibleWidget does not
 * count among a window's children, so the window's interface adds it after the controls. Announce
 * stores the text and then raises events; the announcer's interface reads that stored text back.
 */
#include "widgets/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

#include "widgets/accessible_table.h"
#include "widgets/paint_box.h"
#include "widgets/string_grid.h"

namespace {

QList<TAnnouncer*> AnnouncersOf(const QWidget& window) {
    return window.findChildren<TAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
}

class TAccessibleAnnouncer : public QAccessibleObject {
  public:
    explicit TAccessibleAnnouncer(TAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<TAnnouncer*>(object())->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // Hidden until there is a text to read, so an announcer that has said nothing is not met
        // as an empty notification.
        state.invisible = static_cast<TAnnouncer*>(object())->Text().isEmpty();
        return state;
    }
};

// A top-level window with its announcers after its controls.
class TAccessibleWindow : public QAccessibleWidget {
  public:
    explicit TAccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(AnnouncersOf(*widget()).size());
    }
    QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) {
            return QAccessibleWidget::child(index);
        }
        const QList<TAnnouncer*> announcers = AnnouncersOf(*widget());
        // With 5 controls and 2 announcers, indexes 5 and 6 reach announcers 0 and 1, and 7 gives
        // null. indexOfChild must keep the same order.
        return index - controls < announcers.size()
                   ? QAccessible::queryAccessibleInterface(announcers[index - controls])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (auto* announcer =
                qobject_cast<TAnnouncer*>(child != nullptr ? child->object() : nullptr)) {
            const auto at = AnnouncersOf(*widget()).indexOf(announcer);
            // An announcer of another window is not in the list and gives -1.
            return at < 0 ? -1 : QAccessibleWidget::childCount() + static_cast<int>(at);
        }
        return QAccessibleWidget::indexOfChild(child);
    }
};

// Each class is asked for by its own name first, before its base classes.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(TStringGrid::staticMetaObject.className())) {
        return new TAccessibleTable(static_cast<TStringGrid*>(object));
    }
    if (className == QLatin1String(TPaintBox::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<TPaintBox*>(object), QAccessible::Chart);
    }
    if (className == QLatin1String(TAnnouncer::staticMetaObject.className())) {
        return new TAccessibleAnnouncer(static_cast<TAnnouncer*>(object));
    }
    auto* window = qobject_cast<QWidget*>(object);
    // Qt asks again for each base class name, so the match with the object's own class takes the
    // window on the first round, before a base class finds another interface. A window without
    // announcers at that moment falls through to null, which leaves it to Qt's other factories.
    if (window != nullptr && window->isWindow() &&
        className == QLatin1String(window->metaObject()->className()) &&
        !AnnouncersOf(*window).isEmpty()) {
        return new TAccessibleWindow(window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    // A local static is initialised once, which keeps the factory from being installed twice. The
    // comma supplies a value, since installFactory returns none.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    static_cast<void>(installed);
}

TAnnouncer::TAnnouncer(QWidget& window) : QObject(&window) {}

void TAnnouncer::Announce(const QString& text) {
    // Stored before the events go out, because a screen reader answering them reads the name and
    // the visible state from this text.
    text_ = text;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // A notification that shows is what screen readers read out.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Announced(text);
}
