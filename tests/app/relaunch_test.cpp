/*
 * Tests the arguments built for a relaunch and the shell run with them. The process id and the
 * executable path go in as separate arguments after the script. The script waits until the old
 * process is gone and then starts the path exactly as given.
 */
#include "app_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace app_test {
namespace {

TEST(Relaunch, ArgumentsCarryTheProcessIdAndTheWholePathAsOneArgument) {
  // The spaces, quotes and $HOME show that the path is passed through unquoted and unexpanded.
  const QString path = QStringLiteral("/opt/My Apps/it's \"here\"/manager $HOME");
  const QStringList arguments = app::relaunchArguments(4242, path);
  // The layout is "-c", the script at index 1 (not checked here), an empty $0, the process id as
  // $1 and the path as $2.
  ASSERT_EQ(arguments.size(), 5);
  EXPECT_EQ(arguments[0], QStringLiteral("-c"));
  EXPECT_EQ(arguments[2], QString());  // the script's own name, $0
  EXPECT_EQ(arguments[3], QStringLiteral("4242"));
  EXPECT_EQ(arguments[4], path);
}

// The script waits for the old process to end, then starts the executable at a path with spaces,
// quotes and a dollar sign.
TEST(Relaunch, ScriptStartsTheExecutableOnlyAfterTheProcessEnded) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString marker = folder.filePath(QStringLiteral("started"));
  QDir().mkpath(folder.filePath(QStringLiteral("it's a \"dir\"")));
  const QString executable = folder.filePath(QStringLiteral("it's a \"dir\"/run me $HOME"));
  {
    QFile script(executable);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // When started, the executable writes the marker file, which proves that it ran.
    script.write(QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8());
  }
  // Read and execute permission for the owner lets the shell run the script.
  QFile::setPermissions(executable, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

  QProcess oldInstance;
  // A half-second sleep is the process the script has to wait for.
  oldInstance.start(QStringLiteral("sleep"), {QStringLiteral("0.5")});
  ASSERT_TRUE(oldInstance.waitForStarted());
  QElapsedTimer elapsed;
  elapsed.start();

  QProcess shell;
  shell.start(QString::fromLatin1(app::kRelaunchShell),
              app::relaunchArguments(oldInstance.processId(), executable));
  ASSERT_TRUE(shell.waitForStarted());
  // No marker yet, because the old process is still running.
  EXPECT_FALSE(QFileInfo::exists(marker));
  ASSERT_TRUE(shell.waitForFinished(60'000));
  EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
  EXPECT_TRUE(QFileInfo::exists(marker));
  // 400 ms leaves a margin under the 500 ms sleep for timer granularity.
  EXPECT_GE(elapsed.elapsed(), 400);
  EXPECT_TRUE(oldInstance.waitForFinished(0) || oldInstance.state() == QProcess::NotRunning);
}

}  // namespace
}  // namespace app_test
