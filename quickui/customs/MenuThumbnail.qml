import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// A menu row's photo-library thumbnail, fetched at the width it is shown at and cropped to fill.
ImageView {
    requestThumbnailSize: width
    mode: ImageView.FILLMODE_PRESERVE_ASPECT_CROP
}
