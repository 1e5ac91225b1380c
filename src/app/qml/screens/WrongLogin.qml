import QtQuick
import QtQuick.Layouts
import "../theme"

// Tells that the LMS has refused the login.
Veil {
    id: dialog

    signal confirmed

    onVisibleChanged: {
        if (visible)
            ok.forceActiveFocus();
    }

    Card {
        anchors.centerIn: parent
        width: 460
        height: column.implicitHeight + 2 * Theme.margin

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.padding

            Symbol {
                Layout.alignment: Qt.AlignHCenter
                size: 48
                sprite: "wrong"
            }
            Caption {
                objectName: "WrongText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
            }
            ActionButton {
                id: ok
                objectName: "OkButton"
                captionName: "OkText"
                Layout.alignment: Qt.AlignHCenter
                closesWindow: true
                KeyNavigation.tab: ok
                KeyNavigation.backtab: ok
                onClicked: dialog.confirmed()
            }
        }
    }
}
