#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("OLVA ZEP %s\n", ZEP_VERSION);
    return 0;
}
