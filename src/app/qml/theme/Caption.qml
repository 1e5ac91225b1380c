import QtQuick

// Every text of the interface. Set content, which may hold <b>, <i>, <color=...> and line breaks.
Text {
    property string content

    text: host.styled(content)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
}
