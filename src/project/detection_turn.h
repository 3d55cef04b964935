#pragma once

#include <QObject>

namespace veltrix {

// The unit and the box detections listen for the same announced serial number (one capture in the
// answer state): only one of them may listen at a time. A detection takes its turn when it starts;
// the one it displaces is told, so that it ends, and its late end leaves the capture, the panels and
// the message line to the detection that listens now. UI thread.
class DetectionTurn : public QObject {
    Q_OBJECT
public:
    enum class Detector { Unit, Box };

    explicit DetectionTurn(QObject* parent = nullptr) : QObject(parent) {}

    // Starts a turn for this detector and returns it; the detection listening before is told first.
    int take(Detector who) {
        ++m_turn;
        emit taken(who);
        return m_turn;
    }
    // Whether this turn is still the one listening.
    bool holds(int turn) const { return turn == m_turn; }

signals:
    // A detection of this detector starts listening: any other ends its own.
    void taken(veltrix::DetectionTurn::Detector who);

private:
    int m_turn = 0;
};

} // namespace veltrix
