import QtQuick
import QtQuick.Layouts
import "../theme"

SidePage {
    objectName: "Passcode"
    Component.onCompleted: username.forceActiveFocus()

    RowLayout {
        spacing: Theme.padding

        IconButton {
            objectName: "BackButton"
            sprite: "left"
            onClicked: host.send("Passcode", "BackToLanguage")
        }
        Heading {
            objectName: "Headline"
        }
    }
    Caption {
        id: usernameText
        objectName: "UsernameText"
        Layout.topMargin: Theme.gap
    }
    EntryField {
        id: username
        objectName: "username"
        Accessible.name: usernameText.content
    }
    Caption {
        id: passwordText
        objectName: "PasswordText"
        Layout.topMargin: Theme.gap
    }
    EntryField {
        id: passcode
        objectName: "passcode"
        echoMode: TextInput.Password
        Accessible.name: passwordText.content
    }
    ActionButton {
        objectName: "ContinueButton"
        captionName: "ContinueText"
        Layout.fillWidth: true
        Layout.topMargin: Theme.padding
        onClicked: host.send("Passcode", "StartProgram")
    }
    ActionButton {
        objectName: "ForgotPasswordButton"
        captionName: "ForgotPasswordText"
        Layout.fillWidth: true
        primary: false
        onClicked: host.send("Passcode", "ForgotPassword")
    }
    Spring {
    }

    overlays: [
        Veil {
            objectName: "Loading"

            Card {
                anchors.centerIn: parent
                width: 120
                height: width

                WaitingSign {
                    anchors.centerIn: parent
                }
            }
        },
        WrongLogin {
            objectName: "Wrong"
            onConfirmed: {
                host.send("Passcode", "ok_clicked");
                passcode.forceActiveFocus();
            }
        }
    ]
}
