// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record window: posted records drawn as lines of text under a menu bar whose titles head the
// columns, with File > Clear Records and File > Print. It keeps no records of its own; closing it
// discards what was drawn.

#include <QMainWindow>

class QAction;
class QPainter;
class RecordSurface;

class Form9 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form9(QWidget* parent = nullptr);

    void Form_Load();
    void MnuClear_Click();
    void MnuPost_Click();

    // One record: the four texts at their columns, then the end of the line.
    void DrawRecord(const QString& bore, const QString& stroke, const QString& cylinders,
                    const QString& result);

    RecordSurface* surface() const { return m_surface; }

private:
    void DrawImage(QPainter& painter) const;

    RecordSurface* m_surface;
};
