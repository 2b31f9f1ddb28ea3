// swissteams: the desktop program.
//   swissteams [--data DIR] [event=NAME session=NUMBER bos=FOLDER]
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/version.h"

#include "app/settings_store.h"
#include "net/web_links.h"
#include "ui/program.h"
#include "ui/qt_ui.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so it works without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("swissteams %s\n", swiss::kVersionText);
      return 0;
    }
  }
  QApplication app(argc, argv);
  app.setApplicationName("swissteams");
  // The program ends through Exit or a confirmed close box, not when a window happens to close.
  app.setQuitOnLastWindowClosed(false);

  swiss::StartupOptions options;
  // The desktop program holds the data set for its lifetime: no second writer can interleave.
  options.access = swiss::DataSetAccess::kWriter;
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" && i + 1 < args.size()) {
      options.data_folder = args[++i].toStdString();
    } else if (args[i].startsWith("--data=")) {
      options.data_folder = args[i].mid(7).toStdString();
    } else {
      options.arguments.push_back(args[i].toStdString());
    }
  }

  swiss::QtUi ui;
  swiss::SettingsStore settings(swiss::SettingsStore::DefaultPath());
  swiss::SystemClock clock;
  swiss::Workspace ws(ui, settings, clock);
  options.download = [&ws](const std::string& url, const std::string& path) {
    return swiss::DownloadScottishEventCodes(ws, url, path);
  };
  swiss::Program program(ws, options);
  QObject::connect(&program, &swiss::Program::ended, &app, &QApplication::quit,
                   Qt::QueuedConnection);
  if (!program.Main()) return 0;
  return app.exec();
}
