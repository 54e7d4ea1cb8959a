// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

// Simulated analysers listed as USB serial ports. Qt lists the ports
// /sys/class/tty names, and a pseudo-terminal is not among them; a child
// run in a user and mount namespace of its own sees a /sys made here, which
// lists each as a cdc_acm port of a USB device, with or without its ids.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class UsbSerialPorts
{
public:
    UsbSerialPorts()
    {
        valid = tree.isValid() && QDir(tree.path()).mkpath(QStringLiteral("sys/class/tty"))
            && QDir(tree.path()).mkpath(QStringLiteral("dev"));
    }

    bool isValid() const { return valid; }

    // The folder of the ports' devices, and where the port NAME is to be:
    // the simulator's --link.
    QString devices() const { return tree.filePath(QStringLiteral("dev")); }
    QString device(const QString &name) const { return devices() + u'/' + name; }

    // Lists NAME, its device made already, with the USB ids "VVVV:PPPP"
    // (none when empty).
    bool add(const QString &name, const QString &ids)
    {
        // devices/usb1/NAME: the USB device; if: its interface, cdc_acm; tty/NAME: the port
        const QString usb = "devices/usb1/" + name, tty = usb + "/if/tty/" + name;
        bool made = QDir(tree.path()).mkpath("sys/" + tty)
            && write("sys/" + tty + "/uevent", "DEVNAME=" + QFile::encodeName(device(name)) + '\n')
            && write("sys/" + usb + "/if/uevent", "DRIVER=cdc_acm\n")
            && QFile::link("/sys/" + usb + "/if", tree.filePath("sys/" + tty + "/device"));
        if (made && !ids.isEmpty())
            made = write("sys/" + usb + "/idVendor", ids.left(4).toLatin1() + '\n')
                && write("sys/" + usb + "/idProduct", ids.mid(5).toLatin1() + '\n');
        return made && QFile::link("/sys/" + tty, tree.filePath("sys/class/tty/" + name));
    }

    // What this test program, run again with `argument` where the ports
    // above are all there are, printed and complained. `refused` when the
    // system allows no such namespace: the test is then skipped.
    struct Run
    {
        bool refused = false;
        bool ended = false; // normally, with 0
        QString said, complaint;
    };
    Run runSelf(const QString &argument, int ms = 20000) const
    {
        Run run;
        const auto unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty()) {
            run.refused = true;
            run.complaint = QStringLiteral("no unshare");
            return run;
        }
        QProcess child;
        child.start(unshare, {"--user", "--map-root-user", "--mount", "sh", "-c",
                              "mount --bind \"$0\" /sys && exec \"$1\" \"$2\"", tree.filePath("sys"),
                              QCoreApplication::applicationFilePath(), argument});
        if (!child.waitForFinished(ms))
            child.kill();
        child.waitForFinished(1000);
        run.said = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        run.complaint = QString::fromLocal8Bit(child.readAllStandardError()).trimmed();
        // Where unprivileged user namespaces are not allowed, unshare or mount says so.
        run.refused = run.said.isEmpty()
            && (run.complaint.startsWith(QLatin1String("unshare:")) || run.complaint.startsWith(QLatin1String("mount:")));
        run.ended = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        return run;
    }

private:
    bool write(const QString &path, const QByteArray &text) const
    {
        QFile file(tree.filePath(path));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

    QTemporaryDir tree;
    bool valid = false;
};
