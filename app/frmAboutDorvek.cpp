/*
 * Fills the About box's labels for DORVEK-RC and paints the program icon with QPainter. The labels
 * take their icon from DorvekIcon, so the About box and the program's other uses of the icon share
 * one drawing.
 */
#include "app/frmAboutDorvek.h"

#include <QPainter>
#include <QPainterPath>

namespace dorvek {

AboutLabels DorvekAboutLabels() {
    AboutLabels a;
    a.Caption = QStringLiteral("เกี่ยวกับโปรแกรม DORVEK-RC");
    // 64 is the icon's design grid, so at this size the scale in DorvekIcon is exactly 1.
    a.Icon = DorvekIcon(64);
    a.Title = QStringLiteral("DORVEK-RC เวอร์ชัน 0.9");
    a.Version = QStringLiteral("โปรแกรมคอมพิวเตอร์สำหรับช่วยออกแบบอาคารคอนกรีตเสริมเหล็ก");
    a.Description = QStringLiteral(
        "ออกแบบแผ่นพื้น คาน เสา และฐานราก ของอาคารคอนกรีตเสริมเหล็กทีละชั้น\n"
        "ด้วยวิธีหน่วยแรงใช้งาน");
    a.Developers = {
        QStringLiteral("คณะผู้พัฒนาโปรแกรม DORVEK-RC"),
        QStringLiteral("การออกแบบแผ่นพื้นและการถ่ายน้ำหนักลงคาน"),
        QStringLiteral("การวิเคราะห์คานต่อเนื่องและการออกแบบหน้าตัดคาน"),
        QStringLiteral("การออกแบบเสาและฐานราก"),
        QStringLiteral("หน้าต่างโปรแกรม ภาพแปลน และรายงาน"),
        QStringLiteral("การทดสอบและตรวจสอบผลการคำนวณ"),
    };
    a.Note = QStringLiteral(
        "หน่วยที่ใช้ในโปรแกรม: ความยาว เมตร (m), น้ำหนัก ตัน (t), "
        "หน่วยแรง กิโลกรัมต่อตารางเซนติเมตร (ksc)");
    a.Warning = QStringLiteral(
        "DORVEK-RC เป็นโปรแกรมคอมพิวเตอร์สำหรับช่วยออกแบบอาคารคอนกรีตเสริมเหล็ก "
        "ซึ่งคำนวณอยู่บนพื้นฐานของวิธีหน่วยแรงใช้งาน อย่างไรก็ตาม "
        "ถือเป็นความรับผิดชอบของวิศวกรผู้ใช้โปรแกรม DORVEK-RC นี้ ในการเลือกนำผลลัพธ์ไปใช้ "
        "ซึ่งหากมีข้อผิดพลาดทำให้เกิดผลเสียหายใดๆ ผู้พัฒนาโปรแกรม DORVEK-RC "
        "จะไม่รับผิดชอบใดๆทั้งสิ้น");
    return a;
}

QPixmap DorvekIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is on the 64 grid, and the factor is computed in double. For size 32
    // it is 0.5, so the 62-wide tile is drawn 31 pixels wide.
    p.scale(size / 64.0, size / 64.0);  // drawn on a 64 x 64 grid

    p.setPen(QPen(QColor(0x1a, 0x3a, 0x5e), 2));
    p.setBrush(QColor(0x2b, 0x57, 0x97));
    // The 2-unit pen is centred on the edge, so starting at 1 and spanning 62 keeps the stroke
    // within 0..64.
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);

    const QColor concrete(0xe8, 0xe8, 0xe4);
    p.setPen(Qt::NoPen);
    p.setBrush(concrete);
    // With no pen the concrete parts have no outlines. The slab's bottom at 18 meets the beam's
    // top, and the beam's bottom at 26 meets the columns' tops, so the frame reads as one piece.
    p.drawRect(QRectF(7, 13, 50, 5));    // slab
    p.drawRect(QRectF(12, 18, 40, 8));   // beam
    p.drawRect(QRectF(15, 26, 7, 24));   // columns
    p.drawRect(QRectF(42, 26, 7, 24));
    p.drawRect(QRectF(10, 50, 17, 5));   // footings
    p.drawRect(QRectF(37, 50, 17, 5));

    // Bottom bars of the beam.
    p.setBrush(QColor(0xd9, 0x4f, 0x2b));
    // Five circles, 8 units apart from x 16 to 48, lie at y 23.5 inside the beam band 18..26,
    // close to its bottom edge.
    for (double x : {16.0, 24.0, 32.0, 40.0, 48.0}) p.drawEllipse(QPointF(x, 23.5), 1.6, 1.6);
    return pm;
}

}  // namespace dorvek
