import QtQuick
import "../theme"

// The interface of every module. Later items are drawn above earlier ones; the corner buttons come
// last, so that no window ever hides the way out.
Item {
    objectName: "Canvas"

    // Whatever the exercise left open, or opens late, is out of sight and reach during the test.
    Item {
        anchors.fill: parent
        enabled: !test.blocksPointer
        opacity: 1 - test.opacity

        HelpImage {
        }
        HelpWindow {
        }

        // Left of centre, which leaves the right half of the screen to the component.
        Item {
            x: -180
            width: parent.width
            height: parent.height

            ComponentsWindow {
            }
        }

        InfoWindow {
        }
        RevisionBox {
        }
        KnowledgeTest {
        }
        ClickIcon {
        }
        MessageWindow {
        }
        TakeTestWindow {
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: 8
        enabled: !test.blocksPointer  // the test covers them, and Tab must not reach them either

        StepBar {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
        }
        CornerButton {
            objectName: "GoToScene"
            anchors.top: parent.top
            anchors.right: parent.right
            sprite: "home"
            onClicked: host.send(objectName, "StartScene", 0)
        }
        CornerButton {
            objectName: "HintButton"
            anchors.right: collapse.left
            anchors.rightMargin: 8
            anchors.bottom: parent.bottom
            sprite: "hint"
            caption: "#hint_button"
            onClicked: host.send(objectName, "ShowHint")
        }
        CornerButton {
            id: collapse

            objectName: "ExpandCollapse"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            sprite: "collapse"
            onClicked: host.send(objectName, "ExpandCollapseClick")
        }
    }

    TestWindow {
        id: test
    }
}
