// Window tests and modal dialogs: act on the next one once it is up, or catch one that
// no test expected (it would otherwise wait for a person).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace qm::test {

// Runs act on the next modal dialog once it is on screen.
inline void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    }
  });
  timer->start();
}

// Closes any modal dialog that shows up while it runs and remembers its title, so the
// test can fail instead of hanging.
class ModalGuard {
 public:
  void Start(int intervalMs) {
    unexpected_.clear();
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        unexpected_ = modal->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
      }
    });
    timer_.start();
  }
  // Stops watching; the title of a dialog nobody expected, empty when none came.
  QString Stop() {
    timer_.stop();
    timer_.disconnect();
    return unexpected_;
  }

 private:
  QTimer timer_;
  QString unexpected_;
};

}  // namespace qm::test
