import QtQuick

// Items that fade together and, without blocksPointer, let every touch through.
Placed {
    property bool blocksPointer: true
    default property alias contents: holder.data

    Item {
        id: holder
        anchors.fill: parent
        enabled: parent.blocksPointer
    }
}
