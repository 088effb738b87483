<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>CCommandSet</name>
    <message>
        <source>&amp;New&#x9;Ctrl+N</source>
        <translation>&amp;Nowy&#x9;Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...&#x9;Ctrl+O</source>
        <translation>&amp;Otwórz...&#x9;Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Undo&#x9;Ctrl+Z</source>
        <translation>&amp;Cofnij&#x9;Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo&#x9;Ctrl+Y</source>
        <translation>&amp;Ponów&#x9;Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Save&#x9;Ctrl+S</source>
        <translation>&amp;Zapisz&#x9;Ctrl+S</translation>
    </message>
    <message>
        <source>Sa&amp;ve as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>&amp;Print...&#x9;Ctrl+P</source>
        <translation>&amp;Drukuj...&#x9;Ctrl+P</translation>
    </message>
    <message>
        <source>P&amp;rint preview</source>
        <translation>Podgląd &amp;wydruku</translation>
    </message>
    <message>
        <source>Page set&amp;up...</source>
        <translation>&amp;Ustawienia strony...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Copy&#x9;Ctrl+C</source>
        <translation>&amp;Kopiuj&#x9;Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Delete&#x9;Delete</source>
        <translation>&amp;Usuń&#x9;Delete</translation>
    </message>
    <message>
        <source>Delete &amp;All&#x9;Ctrl+Delete</source>
        <translation>Usuń &amp;wszystko&#x9;Ctrl+Delete</translation>
    </message>
    <message>
        <source>&amp;Layers...&#x9;Ctrl+R</source>
        <translation>&amp;Procesy...&#x9;Ctrl+R</translation>
    </message>
    <message>
        <source>Air &amp;Point...&#x9;Ctrl+K</source>
        <translation>Punkt &amp;powietrza...&#x9;Ctrl+K</translation>
    </message>
    <message>
        <source>&amp;Select object&#x9;Esc</source>
        <translation>&amp;Zaznacz obiekt&#x9;Esc</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>&amp;Zoom in&#x9;Ctrl+NUM+</source>
        <translation>Po&amp;większ&#x9;Ctrl+NUM+</translation>
    </message>
    <message>
        <source>Z&amp;oom out&#x9;Ctrl+NUM-</source>
        <translation>Po&amp;mniejsz&#x9;Ctrl+NUM-</translation>
    </message>
    <message>
        <source>&amp;Fit to window&#x9;Ctrl+F</source>
        <translation>&amp;Dopasuj do okna&#x9;Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;Information...&#x9;Ctrl+I</source>
        <translation>&amp;Informacje...&#x9;Ctrl+I</translation>
    </message>
    <message>
        <source>Change &amp;units&#x9;Ctrl+U</source>
        <translation>Zmień &amp;jednostki&#x9;Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Chart style&#x9;F2</source>
        <translation>&amp;Styl wykresu&#x9;F2</translation>
    </message>
    <message>
        <source>&amp;Options...&#x9;Ctrl+E</source>
        <translation>&amp;Opcje...&#x9;Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Layer...&#x9;Alt+L</source>
        <translation>&amp;Proces...&#x9;Alt+L</translation>
    </message>
    <message>
        <source>&amp;Show&#x9;Alt+S</source>
        <translation>&amp;Wskaż&#x9;Alt+S</translation>
    </message>
    <message>
        <source>&amp;Parameters...&#x9;Alt+P</source>
        <translation>&amp;Parametry...&#x9;Alt+P</translation>
    </message>
    <message>
        <source>&amp;Heating&#x9;Alt+O</source>
        <translation>&amp;Ogrzewanie&#x9;Alt+O</translation>
    </message>
    <message>
        <source>&amp;Cooling&#x9;Alt+C</source>
        <translation>&amp;Chłodzenie&#x9;Alt+C</translation>
    </message>
    <message>
        <source>&amp;Spraying&#x9;Alt+Z</source>
        <translation>&amp;Zraszanie&#x9;Alt+Z</translation>
    </message>
    <message>
        <source>S&amp;team injection&#x9;Alt+N</source>
        <translation>&amp;Nawilżanie parą&#x9;Alt+N</translation>
    </message>
    <message>
        <source>&amp;Mixing&#x9;Alt+M</source>
        <translation>&amp;Mieszanie&#x9;Alt+M</translation>
    </message>
    <message>
        <source>&amp;Polytropic&#x9;Alt+P</source>
        <translation>&amp;Politropowa&#x9;Alt+P</translation>
    </message>
    <message>
        <source>&amp;Room process&#x9;Alt+R</source>
        <translation>Przemiana w &amp;pomieszczeniu&#x9;Alt+R</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nowe okno</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Kaskadowo</translation>
    </message>
    <message>
        <source>Tile &amp;horizontal</source>
        <translation>Sąsiadująco w &amp;poziomie</translation>
    </message>
    <message>
        <source>Tile &amp;vertically</source>
        <translation>Sąsiadująco w p&amp;ionie</translation>
    </message>
    <message>
        <source>&amp;Arrange icons</source>
        <translation>&amp;Uporządkuj ikony</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>What's this ?</source>
        <translation>Co to jest ?</translation>
    </message>
    <message>
        <source>&amp;About Psychar</source>
        <translation>&amp;O programie Psychar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Next pane</source>
        <translation>Następny panel</translation>
    </message>
    <message>
        <source>Previous pane</source>
        <translation>Poprzedni panel</translation>
    </message>
    <message>
        <source>&amp;Fan...</source>
        <translation>&amp;Wentylator...</translation>
    </message>
    <message>
        <source>Heat reco&amp;very...</source>
        <translation>O&amp;dzysk ciepła...</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Edit &amp;zone...</source>
        <translation>Edytuj &amp;strefę...</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Pl&amp;ik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Ws&amp;taw</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>O&amp;kno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Air Point</source>
        <translation>&amp;Punkt powietrza</translation>
    </message>
    <message>
        <source>&amp;Printer setup...</source>
        <translation>&amp;Ustawienia drukarki...</translation>
    </message>
    <message>
        <source>&amp;State bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Psychar</source>
        <translation>O programie Psychar</translation>
    </message>
    <message>
        <source>Psychrometric chart of moist air in its h-x form</source>
        <translation>Wykres psychrometryczny powietrza wilgotnego w układzie h-x</translation>
    </message>
    <message>
        <source>Copyright (C) Calorix</source>
        <translation>Copyright (C) Calorix</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Psychar Help</source>
        <translation>Pomoc programu Psychar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
</context>
<context>
    <name>CContextHelpTopics</name>
    <message>
        <source>No Help topic is associated with this item.</source>
        <translation>Z tym elementem nie jest skojarzony żaden temat Pomocy.</translation>
    </message>
</context>
<context>
    <name>CFileCommands</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>These processes could not be linked to their points and were left out:

%1</source>
        <translation>Tych przemian nie udało się połączyć z ich punktami i zostały pominięte:

%1</translation>
    </message>
    <message>
        <source>humidity ratio</source>
        <translation>zawartość wilgoci</translation>
    </message>
    <message>
        <source>enthalpy</source>
        <translation>entalpia</translation>
    </message>
    <message>
        <source>dry air mass flux</source>
        <translation>strumień masy powietrza suchego</translation>
    </message>
    <message>
        <source>temperature difference</source>
        <translation>różnica temperatur</translation>
    </message>
    <message>
        <source>by-pass factor</source>
        <translation>współczynnik obejścia</translation>
    </message>
    <message>
        <source>cooler surface temperature</source>
        <translation>temperatura powierzchni chłodnicy</translation>
    </message>
    <message>
        <source>spray chamber efficiency</source>
        <translation>sprawność komory zraszania</translation>
    </message>
    <message>
        <source>water temperature</source>
        <translation>temperatura wody</translation>
    </message>
    <message>
        <source>steam enthalpy</source>
        <translation>entalpia pary</translation>
    </message>
    <message>
        <source>moisture increase</source>
        <translation>przyrost zawartości wilgoci</translation>
    </message>
    <message>
        <source>mix factor</source>
        <translation>współczynnik mieszania</translation>
    </message>
    <message>
        <source>process direction</source>
        <translation>kierunek przemiany</translation>
    </message>
    <message>
        <source>unused parameter</source>
        <translation>nieużywany parametr</translation>
    </message>
    <message>
        <source>These values cannot be computed with and were replaced:

%1</source>
        <translation>Z tymi wartościami nie da się liczyć, więc zostały zastąpione:

%1</translation>
    </message>
    <message>
        <source>What the file holds beyond the classic chart could not be read and was left out; the chart itself opened:

%1</source>
        <translation>Tego, co plik zawiera poza klasycznym wykresem, nie dało się odczytać i zostało pominięte; sam wykres został otwarty:

%1</translation>
    </message>
    <message>
        <source>the extension block (%1 bytes)</source>
        <translation>blok rozszerzeń (%1 bajtów)</translation>
    </message>
    <message>
        <source>the loads of a room process</source>
        <translation>obciążenia przemiany w pomieszczeniu</translation>
    </message>
    <message>
        <source>the weather data</source>
        <translation>dane pogodowe</translation>
    </message>
    <message>
        <source>the power of a fan</source>
        <translation>moc wentylatora</translation>
    </message>
    <message>
        <source>the efficiencies of a heat recovery</source>
        <translation>sprawności odzysku ciepła</translation>
    </message>
    <message>
        <source>a zone</source>
        <translation>strefa</translation>
    </message>
    <message>
        <source>Recent file</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Czy zapisać zmiany w %1?</translation>
    </message>
</context>
<context>
    <name>CPointFormView</name>
    <message>
        <source>Zones: %1</source>
        <translation>Strefy: %1</translation>
    </message>
    <message>
        <source>Pressure from altitude</source>
        <translation>Ciśnienie z wysokości</translation>
    </message>
    <message>
        <source>Sets the chart&apos;s pressure to that of the standard atmosphere at an altitude.</source>
        <translation>Ustawia ciśnienie wykresu na ciśnienie atmosfery wzorcowej na danej wysokości.</translation>
    </message>
    <message>
        <source>deg. C</source>
        <translation>st. C</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>hPa</source>
        <translation>hPa</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>kg/kg</source>
        <translation>kg/kg</translation>
    </message>
    <message>
        <source>kJ/kg</source>
        <translation>kJ/kg</translation>
    </message>
    <message>
        <source>m3/kg</source>
        <translation>m3/kg</translation>
    </message>
    <message>
        <source>kg/m3</source>
        <translation>kg/m3</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Fit page</source>
        <translation>&amp;Dopasuj do okna</translation>
    </message>
    <message>
        <source>Edit &amp;layers...</source>
        <translation>Edytuj &amp;procesy...</translation>
    </message>
    <message>
        <source>Edit &amp;point...</source>
        <translation>Edytuj &amp;punkt...</translation>
    </message>
    <message>
        <source>Diagram &amp;style</source>
        <translation>&amp;Styl wykresu</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>O&amp;pcje...</translation>
    </message>
</context>
<context>
    <name>CAirPointDlg</name>
    <message>
        <source>New Air Point</source>
        <translation>Nowy punkt powietrza</translation>
    </message>
    <message>
        <source>Active layer:</source>
        <translation>Aktywny proces:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Air Flux</source>
        <translation>Strumień powietrza</translation>
    </message>
    <message>
        <source>&amp;Volume flux</source>
        <translation>Strumień &amp;objętości</translation>
    </message>
    <message>
        <source>&amp;Moist air mass flux</source>
        <translation>Strumień masy powietrza wil&amp;gotnego</translation>
    </message>
    <message>
        <source>&amp;Dry air mass flux</source>
        <translation>Strumień masy powietrza &amp;suchego</translation>
    </message>
    <message>
        <source>&amp;Isolines (as mouse pointer isolines)</source>
        <translation>&amp;Izolinie (jak izolinie kursora)</translation>
    </message>
    <message>
        <source>If you would like to show the point on the chart click the button next to this text.</source>
        <translation>Aby pokazać punkt na wykresie, kliknij przycisk obok tego tekstu.</translation>
    </message>
    <message>
        <source>&amp;Show &gt;</source>
        <translation>Ws&amp;każ &gt;</translation>
    </message>
</context>
<context>
    <name>CAirPointEditDlg</name>
    <message>
        <source>Edit Air Point</source>
        <translation>Edycja punktu powietrza</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>Flux</source>
        <translation>Strumień</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Objętości</translation>
    </message>
    <message>
        <source>&amp;Wet air mass</source>
        <translation>&amp;Masy powietrza wilgotnego</translation>
    </message>
    <message>
        <source>&amp;Dry air mass</source>
        <translation>Masy powietrza &amp;suchego</translation>
    </message>
</context>
<context>
    <name>CPointParameterEdits</name>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperatura</translation>
    </message>
    <message>
        <source>&amp;Humidity</source>
        <translation>&amp;Wilgotność</translation>
    </message>
    <message>
        <source>H&amp;umidity ratio</source>
        <translation>&amp;Zawartość wilgoci</translation>
    </message>
    <message>
        <source>st. C</source>
        <translation>st. C</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Wprowadź liczbę.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <translation>Wprowadź liczbę z zakresu od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>CPrintCommands</name>
    <message>
        <source>Failed to start print job.</source>
        <translation>Nie można rozpocząć drukowania.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Nie zainstalowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>The printer %1 is not installed.</source>
        <translation>Drukarka %1 nie jest zainstalowana.</translation>
    </message>
</context>
<context>
    <name>CExportCommands</name>
    <message>
        <source>SVG picture of the chart (*.svg)</source>
        <translation>Obraz SVG wykresu (*.svg)</translation>
    </message>
    <message>
        <source>PNG image of the chart (*.png)</source>
        <translation>Obraz PNG wykresu (*.png)</translation>
    </message>
    <message>
        <source>PDF of the chart and the report, as printed (*.pdf)</source>
        <translation>PDF wykresu i raportu, jak wydruk (*.pdf)</translation>
    </message>
    <message>
        <source>CSV table of the points and processes (*.csv)</source>
        <translation>Tabela CSV punktów i procesów (*.csv)</translation>
    </message>
    <message>
        <source>The picture of %1 could not be made; try a lower resolution.</source>
        <translation>Nie można utworzyć obrazu %1; spróbuj mniejszej rozdzielczości.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
</context>
<context>
    <name>CAltitudeDlg</name>
    <message>
        <source>Pressure from Altitude</source>
        <translation>Ciśnienie z wysokości</translation>
    </message>
    <message>
        <source>Altitude above sea level, m, from -1000 to 11000 m: the chart takes the pressure of the standard atmosphere there.</source>
        <translation>Wysokość nad poziomem morza, m, od -1000 do 11000 m: wykres przyjmuje ciśnienie atmosfery wzorcowej na tej wysokości.</translation>
    </message>
    <message>
        <source>The pressure of the standard atmosphere at the altitude, p = 101325 (1 - 2.25577e-5 z)^5.2559 Pa.</source>
        <translation>Ciśnienie atmosfery wzorcowej na tej wysokości, p = 101325 (1 - 2,25577e-5 z)^5,2559 Pa.</translation>
    </message>
    <message>
        <source>%1 hPa</source>
        <translation>%1 hPa</translation>
    </message>
    <message>
        <source>&amp;Altitude:</source>
        <translation>&amp;Wysokość:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Ciśnienie:</translation>
    </message>
</context>
<context>
    <name>CAltitudeDlg</name>
    <message>
        <source>Altitude above sea level, ft, from -3280 to 36089 ft: the chart takes the pressure of the standard atmosphere there.</source>
        <translation>Wysokość nad poziomem morza, ft, od -3280 do 36089 ft: wykres przyjmuje ciśnienie atmosfery wzorcowej na tej wysokości.</translation>
    </message>
</context>
<context>
    <name>CExportResolutionDlg</name>
    <message>
        <source>PNG Resolution</source>
        <translation>Rozdzielczość PNG</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Too large: at most 100 million pixels</source>
        <translation>Za duży: najwyżej 100 milionów pikseli</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Rozdzielczość:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pikseli</translation>
    </message>
    <message>
        <source>Dots per inch of the PNG image: a landscape A4 chart page is about 1754 pixels wide at 150 dpi. The image may have at most 100 million pixels.</source>
        <translation>Liczba punktów na cal obrazu PNG: pozioma strona wykresu A4 ma przy 150 dpi około 1754 pikseli szerokości. Obraz może mieć najwyżej 100 milionów pikseli.</translation>
    </message>
    <message>
        <source>The size of the image at the resolution chosen.</source>
        <translation>Rozmiar obrazu przy wybranej rozdzielczości.</translation>
    </message>
</context>
<context>
    <name>CAutosave</name>
    <message>
        <source>The disk is full: unsaved work could not be kept for recovery in the folder %1.</source>
        <translation>Dysk jest pełny: nie można zachować niezapisanej pracy do odzyskania w folderze %1.</translation>
    </message>
    <message>
        <source>Access to the folder %1 was denied: unsaved work could not be kept for recovery.</source>
        <translation>Odmowa dostępu do folderu %1: nie można zachować niezapisanej pracy do odzyskania.</translation>
    </message>
    <message>
        <source>Unsaved work could not be kept for recovery in the folder %1.</source>
        <translation>Nie można zachować niezapisanej pracy do odzyskania w folderze %1.</translation>
    </message>
</context>
<context>
    <name>CRecoveryDlg</name>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Odzyskiwanie niezapisanej pracy</translation>
    </message>
    <message>
        <source>Psychar did not end properly last time. The unsaved work of these documents was kept.

Restore opens the checked documents (save each where it belongs) and discards the others; Later keeps all of them for the next start.</source>
        <translation>Psychar nie zakończył ostatnio pracy prawidłowo. Niezapisana praca nad tymi dokumentami została zachowana.

Przywróć otwiera zaznaczone dokumenty (zapisz każdy tam, gdzie jego miejsce), a pozostałe odrzuca; Później zachowuje wszystkie do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Kept at</source>
        <translation>Zachowano</translation>
    </message>
    <message>
        <source>(never saved)</source>
        <translation>(nigdy nie zapisany)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Póź&amp;niej</translation>
    </message>
    <message>
        <source>The documents whose unsaved work was kept, with their file and the time of the copy. Restore opens the checked ones; clear the box of a document to discard its copy.</source>
        <translation>Dokumenty, których niezapisana praca została zachowana, z ich plikiem i czasem kopii. Przywróć otwiera zaznaczone; usuń zaznaczenie dokumentu, aby odrzucić jego kopię.</translation>
    </message>
    <message>
        <source>Opens the checked documents with their unsaved work, marked as changed; the copies of the others are discarded.</source>
        <translation>Otwiera zaznaczone dokumenty z ich niezapisaną pracą, oznaczone jako zmienione; kopie pozostałych są odrzucane.</translation>
    </message>
    <message>
        <source>Keeps every copy and asks again at the next start.</source>
        <translation>Zachowuje wszystkie kopie i pyta ponownie przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>These recovery files of unsaved work could not be read. They were moved out of the way and are kept as:

%1</source>
        <translation>Nie można odczytać tych plików z niezapisaną pracą. Przeniesiono je na bok i zachowano jako:

%1</translation>
    </message>
    <message>
        <source>The file %1 is already open, with changes of its own that are not saved.

Keep the restored work in its place (the open document&apos;s changes are lost), or keep the open document (the restored work is discarded)?</source>
        <translation>Plik %1 jest już otwarty i ma własne niezapisane zmiany.

Zachować w jego miejscu odzyskaną pracę (zmiany otwartego dokumentu przepadną) czy zachować otwarty dokument (odzyskana praca zostanie odrzucona)?</translation>
    </message>
    <message>
        <source>Keep Restored Work</source>
        <translation>Zachowaj odzyskaną pracę</translation>
    </message>
    <message>
        <source>Keep Open Document</source>
        <translation>Zachowaj otwarty dokument</translation>
    </message>
</context>
<context>
    <name>DocumentHistory</name>
    <message>
        <source>&amp;Undo %1&#x9;Ctrl+Z</source>
        <translation>&amp;Cofnij: %1&#x9;Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1&#x9;Ctrl+Y</source>
        <translation>&amp;Ponów: %1&#x9;Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>CLayerEditDlg</name>
    <message>
        <source>Edit Layer</source>
        <translation>Edycja procesu</translation>
    </message>
    <message>
        <source>&amp;Visible on the diagram</source>
        <translation>&amp;Widoczny na wykresie</translation>
    </message>
    <message>
        <source>&amp;Activate layer</source>
        <translation>&amp;Aktywuj proces</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CLayersDlg</name>
    <message>
        <source>Layers</source>
        <translation>Procesy</translation>
    </message>
    <message>
        <source>&amp;Show only active layer</source>
        <translation>&amp;Pokaż tylko aktywny proces</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>&amp;Aktywuj</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nowy...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Widoczny</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>CInfoDlg</name>
    <message>
        <source>Layer Information</source>
        <translation>Informacje o procesie</translation>
    </message>
    <message>
        <source>Layer name:</source>
        <translation>Nazwa procesu:</translation>
    </message>
    <message>
        <source>Number of points:</source>
        <translation>Liczba punktów:</translation>
    </message>
    <message>
        <source>Number of processes:</source>
        <translation>Liczba przemian:</translation>
    </message>
    <message>
        <source>Total heat demand:</source>
        <translation>Całkowite zapotrzebowanie ciepła:</translation>
    </message>
    <message>
        <source>Total cool demand:</source>
        <translation>Całkowite zapotrzebowanie chłodu:</translation>
    </message>
    <message>
        <source>Room sensible load:</source>
        <translation>Obciążenie jawne pomieszczeń:</translation>
    </message>
    <message>
        <source>Room latent load:</source>
        <translation>Obciążenie utajone pomieszczeń:</translation>
    </message>
    <message>
        <source>Recovered heat:</source>
        <translation>Ciepło odzyskane:</translation>
    </message>
    <message>
        <source>Fan power:</source>
        <translation>Moc wentylatorów:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CEndPointDlg</name>
    <message>
        <source>End point &amp;name:</source>
        <translation>&amp;Nazwa punktu końcowego:</translation>
    </message>
</context>
<context>
    <name>CHeatingDlg</name>
    <message>
        <source>Heating</source>
        <translation>Ogrzewanie</translation>
    </message>
</context>
<context>
    <name>CPolytropicDlg</name>
    <message>
        <source>Polytropic</source>
        <translation>Przemiana politropowa</translation>
    </message>
</context>
<context>
    <name>CCoolingDlg</name>
    <message>
        <source>Cooling</source>
        <translation>Chłodzenie</translation>
    </message>
    <message>
        <source>End point &amp;name:</source>
        <translation>&amp;Nazwa punktu końcowego:</translation>
    </message>
    <message>
        <source>Cooler by-pass factor</source>
        <translation>Współczynnik obejścia chłodnicy</translation>
    </message>
</context>
<context>
    <name>CSprayingDlg</name>
    <message>
        <source>Spraying</source>
        <translation>Zraszanie</translation>
    </message>
    <message>
        <source>&amp;Adiabatic spraying</source>
        <translation>Zraszanie &amp;adiabatyczne</translation>
    </message>
    <message>
        <source>End point &amp;name:</source>
        <translation>&amp;Nazwa punktu końcowego:</translation>
    </message>
    <message>
        <source>Spray chamber efficiency</source>
        <translation>Sprawność komory zraszania</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewDlg</name>
    <message>
        <source>&amp;One page</source>
        <translation>&amp;Jedna strona</translation>
    </message>
    <message>
        <source>&amp;Two pages</source>
        <translation>Dwie &amp;strony</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>CTargetControls</name>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>End at a tar&amp;get</source>
        <translation>Zakończ na &amp;wartości docelowej</translation>
    </message>
    <message>
        <source>Ticked, the press on the start point creates the process at once, ending where the chosen quantity reaches the value under the process&apos;s own rule. Unticked, the end follows the drag.</source>
        <translation>Zaznaczone: kliknięcie punktu początkowego od razu tworzy przemianę, która kończy się tam, gdzie wybrana wielkość osiąga podaną wartość według reguły tej przemiany. Niezaznaczone: koniec podąża za przeciąganiem.</translation>
    </message>
    <message>
        <source>The quantity of the end point the process is sent to.</source>
        <translation>Wielkość punktu końcowego, do której prowadzi przemiana.</translation>
    </message>
    <message>
        <source>The value of the quantity at the end point.</source>
        <translation>Wartość tej wielkości w punkcie końcowym.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>Humidity ratio</source>
        <translation>Zawartość wilgoci</translation>
    </message>
    <message>
        <source>Enthalpy</source>
        <translation>Entalpia</translation>
    </message>
    <message>
        <source>st.C</source>
        <translation>st.C</translation>
    </message>
    <message>
        <source>deg F</source>
        <translation>deg F</translation>
    </message>
</context>
<context>
    <name>CMoisteningDlg</name>
    <message>
        <source>Steam injection</source>
        <translation>Nawilżanie parą</translation>
    </message>
    <message>
        <source>End point &amp;name:</source>
        <translation>&amp;Nazwa punktu końcowego:</translation>
    </message>
    <message>
        <source>Steam &amp;enthalpy h&apos;&apos;</source>
        <translation>&amp;Entalpia pary h&apos;&apos;</translation>
    </message>
    <message>
        <source>Saturated steam</source>
        <translation>Para nasycona</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperatura</translation>
    </message>
    <message>
        <source>st. C</source>
        <translation>st. C</translation>
    </message>
    <message>
        <source>&amp;Pressure</source>
        <translation>&amp;Ciśnienie</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>CMixingDlg</name>
    <message>
        <source>Mixing</source>
        <translation>Mieszanie</translation>
    </message>
    <message>
        <source>&amp;Calculate mix factor from points&apos; fluxes</source>
        <translation>&amp;Oblicz udział z przepływów w punktach</translation>
    </message>
    <message>
        <source>&amp;Set mix factor</source>
        <translation>&amp;Ustaw udział</translation>
    </message>
    <message>
        <source>&amp;Remove fog from mix chamber</source>
        <translation>Usuń &amp;mgłę z komory mieszania</translation>
    </message>
    <message>
        <source>&amp;Fog-free point name:</source>
        <translation>Nazwa punktu &amp;bez mgły:</translation>
    </message>
    <message>
        <source>&amp;Mixing point name:</source>
        <translation>&amp;Nazwa punktu mieszania:</translation>
    </message>
    <message>
        <source>Mix factor</source>
        <translation>Udział strumieni</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Mgła</translation>
    </message>
</context>
<context>
    <name>CRoomProcessDlg</name>
    <message>
        <source>Room process</source>
        <translation>Przemiana w pomieszczeniu</translation>
    </message>
    <message>
        <source>&amp;Room point name:</source>
        <translation>&amp;Nazwa punktu pomieszczenia:</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pomieszczenie</translation>
    </message>
    <message>
        <source>st. C</source>
        <translation>st. C</translation>
    </message>
    <message>
        <source>Room &amp;temperature</source>
        <translation>&amp;Temperatura w pomieszczeniu</translation>
    </message>
    <message>
        <source>Room relative &amp;humidity</source>
        <translation>&amp;Wilgotność względna w pomieszczeniu</translation>
    </message>
    <message>
        <source>Sensible heat &amp;gains</source>
        <translation>&amp;Zyski ciepła jawnego</translation>
    </message>
    <message>
        <source>&amp;Moisture gains</source>
        <translation>Zyski wil&amp;goci</translation>
    </message>
    <message>
        <source>Total heat gains</source>
        <translation>Całkowite zyski ciepła</translation>
    </message>
    <message>
        <source>Process direction di/dx</source>
        <translation>Kierunek przemiany di/dx</translation>
    </message>
    <message>
        <source>Sensible heat ratio</source>
        <translation>Współczynnik ciepła jawnego</translation>
    </message>
    <message>
        <source>The room&apos;s sensible heat ratio: the sensible heat gains over the total heat gains.</source>
        <translation>Współczynnik ciepła jawnego pomieszczenia: jawne zyski ciepła podzielone przez całkowite zyski ciepła.</translation>
    </message>
    <message>
        <source>Inlet air</source>
        <translation>Powietrze nawiewane</translation>
    </message>
    <message>
        <source>&amp;Inlet air temperature</source>
        <translation>Temperatura &amp;powietrza nawiewanego</translation>
    </message>
    <message>
        <source>Inlet relative humidity</source>
        <translation>Wilgotność względna nawiewu</translation>
    </message>
    <message>
        <source>Inlet humidity ratio</source>
        <translation>Zawartość wilgoci nawiewu</translation>
    </message>
    <message>
        <source>Dry air mass flux</source>
        <translation>Strumień masy powietrza suchego</translation>
    </message>
    <message>
        <source>Wet air mass flux</source>
        <translation>Strumień masy powietrza wilgotnego</translation>
    </message>
    <message>
        <source>Volume flux</source>
        <translation>Strumień objętości</translation>
    </message>
</context>
<context>
    <name>CFanDlg</name>
    <message>
        <source>Fan</source>
        <translation>Wentylator</translation>
    </message>
    <message>
        <source>Name of the fan&apos;s end point: the air as it leaves the fan.</source>
        <translation>Nazwa punktu końcowego wentylatora: powietrze opuszczające wentylator.</translation>
    </message>
    <message>
        <source>Electrical power of the fan, W, from 0 to 1000000. The air warms by the share of it that becomes heat, over the dry-air flux times the specific heat of the moist air: 1000 W on 1 kg/s of dry air warm it by about 0.99 K.</source>
        <translation>Moc elektryczna wentylatora, W, od 0 do 1000000. Powietrze ogrzewa się o tę część mocy, która zamienia się w ciepło, podzieloną przez strumień powietrza suchego i ciepło właściwe powietrza wilgotnego: 1000 W przy 1 kg/s powietrza suchego ogrzewa je o około 0,99 K.</translation>
    </message>
    <message>
        <source>Electrical power of the fan, in the unit beside the box. The air warms by the share of it that becomes heat, over the dry-air flux times the specific heat of the moist air.</source>
        <translation>Moc elektryczna wentylatora, w jednostce podanej obok pola. Powietrze ogrzewa się o tę część mocy, która zamienia się w ciepło, podzieloną przez strumień powietrza suchego i ciepło właściwe powietrza wilgotnego.</translation>
    </message>
    <message>
        <source>Share of the fan&apos;s power that heats the air, from 0 to 1: 1 for a motor in the air stream.</source>
        <translation>Część mocy wentylatora, która ogrzewa powietrze, od 0 do 1: 1 dla silnika w strumieniu powietrza.</translation>
    </message>
    <message>
        <source>End point &amp;name:</source>
        <translation>&amp;Nazwa punktu końcowego:</translation>
    </message>
    <message>
        <source>Electrical &amp;power:</source>
        <translation>&amp;Moc elektryczna:</translation>
    </message>
    <message>
        <source>&amp;Share of the power that heats the air:</source>
        <translation>&amp;Część mocy ogrzewająca powietrze:</translation>
    </message>
    <message>
        <source>0 to 1</source>
        <translation>od 0 do 1</translation>
    </message>
    <message>
        <source>After OK, click the point whose air the fan moves.</source>
        <translation>Po OK kliknij punkt, którego powietrze przetłacza wentylator.</translation>
    </message>
</context>
<context>
    <name>CHeatRecoveryDlg</name>
    <message>
        <source>Heat recovery</source>
        <translation>Odzysk ciepła</translation>
    </message>
    <message>
        <source>S&amp;ensible: plate exchanger, run-around coil or sensible wheel</source>
        <translation>&amp;Jawny: wymiennik płytowy, układ glikolowy lub wymiennik obrotowy</translation>
    </message>
    <message>
        <source>E&amp;nthalpy wheel: heat and moisture</source>
        <translation>&amp;Entalpiczny wymiennik obrotowy: ciepło i wilgoć</translation>
    </message>
    <message>
        <source>Name of the supply outlet S: the outdoor air as it leaves the heat recovery.</source>
        <translation>Nazwa wylotu nawiewu S: powietrze zewnętrzne opuszczające odzysk ciepła.</translation>
    </message>
    <message>
        <source>Name of the exhaust outlet X: the extract air as it leaves the heat recovery.</source>
        <translation>Nazwa wylotu wywiewu X: powietrze wywiewane opuszczające odzysk ciepła.</translation>
    </message>
    <message>
        <source>Heat only: the supply air keeps the outdoor humidity ratio.</source>
        <translation>Tylko ciepło: powietrze nawiewane zachowuje zawartość wilgoci powietrza zewnętrznego.</translation>
    </message>
    <message>
        <source>Heat and moisture pass to the supply air.</source>
        <translation>Ciepło i wilgoć przechodzą do powietrza nawiewanego.</translation>
    </message>
    <message>
        <source>Temperature efficiency on the supply side, (t_S - t_O) / (t_E - t_O), from 0 to 1.</source>
        <translation>Sprawność temperaturowa po stronie nawiewu, (t_S - t_O) / (t_E - t_O), od 0 do 1.</translation>
    </message>
    <message>
        <source>Humidity efficiency on the supply side, (x_S - x_O) / (x_E - x_O), from 0 to 1; for an enthalpy wheel only.</source>
        <translation>Sprawność wilgotnościowa po stronie nawiewu, (x_S - x_O) / (x_E - x_O), od 0 do 1; tylko dla wymiennika entalpicznego.</translation>
    </message>
    <message>
        <source>&amp;Supply outlet name:</source>
        <translation>Nazwa wylotu &amp;nawiewu:</translation>
    </message>
    <message>
        <source>E&amp;xhaust outlet name:</source>
        <translation>Nazwa wylotu &amp;wywiewu:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Efficiencies</source>
        <translation>Sprawności</translation>
    </message>
    <message>
        <source>&amp;Temperature eta_t:</source>
        <translation>&amp;Temperaturowa eta_t:</translation>
    </message>
    <message>
        <source>&amp;Humidity eta_x:</source>
        <translation>W&amp;ilgotnościowa eta_x:</translation>
    </message>
    <message>
        <source>After OK, press on the outdoor air point and drag onto the extract air point.</source>
        <translation>Po OK naciśnij punkt powietrza zewnętrznego i przeciągnij na punkt powietrza wywiewanego.</translation>
    </message>
</context>
<context>
    <name>COptionsTabDlg</name>
    <message>
        <source>Diagram</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Humidity Ratio Axis</source>
        <translation>Oś zawartości wilgoci</translation>
    </message>
    <message>
        <source>Enthalpy Axis</source>
        <translation>Oś entalpii</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Isolines</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
</context>
<context>
    <name>CChartDlg</name>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Użyj</translation>
    </message>
    <message>
        <source>New c&amp;harts start with this range</source>
        <translation>Nowe wykresy zaczyna&amp;ją się od tego zakresu</translation>
    </message>
    <message>
        <source>Chart range</source>
        <translation>Zakres wykresu</translation>
    </message>
    <message>
        <source>Full chart (x 0 to 0.09 kg/kg)</source>
        <translation>Pełny wykres (x od 0 do 0,09 kg/kg)</translation>
    </message>
    <message>
        <source>Air conditioning (-20 to 50 deg. C, x 0 to 0.030 kg/kg)</source>
        <translation>Klimatyzacja (od -20 do 50 st. C, x od 0 do 0,030 kg/kg)</translation>
    </message>
    <message>
        <source>Winter (-30 to 30 deg. C, x 0 to 0.015 kg/kg)</source>
        <translation>Zima (od -30 do 30 st. C, x od 0 do 0,015 kg/kg)</translation>
    </message>
    <message>
        <source>Full chart (x 0 to 90 g/kg)</source>
        <translation>Pełny wykres (x od 0 do 90 g/kg)</translation>
    </message>
    <message>
        <source>Air conditioning (-20 to 50 deg. C, x 0 to 30 g/kg)</source>
        <translation>Klimatyzacja (od -20 do 50 st. C, x od 0 do 30 g/kg)</translation>
    </message>
    <message>
        <source>Winter (-30 to 30 deg. C, x 0 to 15 g/kg)</source>
        <translation>Zima (od -30 do 30 st. C, x od 0 do 15 g/kg)</translation>
    </message>
    <message>
        <source>Full chart (x 0 to 630 gr/lb)</source>
        <translation>Pełny wykres (x od 0 do 630 gr/lb)</translation>
    </message>
    <message>
        <source>Air conditioning (-4 to 122 deg. F, x 0 to 210 gr/lb)</source>
        <translation>Klimatyzacja (od -4 do 122 st. F, x od 0 do 210 gr/lb)</translation>
    </message>
    <message>
        <source>Winter (-22 to 86 deg. F, x 0 to 105 gr/lb)</source>
        <translation>Zima (od -22 do 86 st. F, x od 0 do 105 gr/lb)</translation>
    </message>
    <message>
        <source>Full chart (x 0 to 0.09 lb/lb)</source>
        <translation>Pełny wykres (x od 0 do 0,09 lb/lb)</translation>
    </message>
    <message>
        <source>Air conditioning (-4 to 122 deg. F, x 0 to 0.030 lb/lb)</source>
        <translation>Klimatyzacja (od -4 do 122 st. F, x od 0 do 0,030 lb/lb)</translation>
    </message>
    <message>
        <source>Winter (-22 to 86 deg. F, x 0 to 0.015 lb/lb)</source>
        <translation>Zima (od -22 do 86 st. F, x od 0 do 0,015 lb/lb)</translation>
    </message>
    <message>
        <source>Ranges of the chart for the work at hand: each sets both axes, their angles, the isoline steps and the stamp size so that its range fills the page.</source>
        <translation>Zakresy wykresu dla danej pracy: każdy ustawia obie osie, ich kąty, odstępy izolinii i wielkość stempla tak, aby jego zakres wypełniał stronę.</translation>
    </message>
    <message>
        <source>Puts the range&apos;s values into the axis, isoline and diagram pages; Apply or OK draws the chart with them, as one step that Undo takes back.</source>
        <translation>Wpisuje wartości zakresu na strony osi, izolinii i wykresu; Zastosuj lub OK rysuje z nimi wykres, jako jeden krok, który cofa polecenie Cofnij.</translation>
    </message>
    <message>
        <source>New charts start with the range chosen.</source>
        <translation>Nowe wykresy zaczynają się od wybranego zakresu.</translation>
    </message>
    <message>
        <source>Ran&amp;ge:</source>
        <translation>Za&amp;kres:</translation>
    </message>
    <message>
        <source>La&amp;ndscape</source>
        <translation>&amp;Poziomo</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>Pio&amp;nowo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>&amp;Background color:</source>
        <translation>Kolor &amp;tła:</translation>
    </message>
    <message>
        <source>&amp;Diagram color:</source>
        <translation>Kolor &amp;wykresu:</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginesy</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Lewy</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>P&amp;rawy</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Górny</translation>
    </message>
    <message>
        <source>B&amp;ottom</source>
        <translation>&amp;Dolny</translation>
    </message>
    <message>
        <source>&amp;Stamp size for point's isolines</source>
        <translation>Wielkość &amp;stempla izolinii punktu</translation>
    </message>
    <message>
        <source>Saturation over &amp;ice below 0 °C (frost point, ice bulb)</source>
        <translation>Nasycenie nad l&amp;odem poniżej 0 °C (punkt szronu, termometr oszroniony)</translation>
    </message>
    <message>
        <source>Saturation over &amp;ice below 32 °F (frost point, ice bulb)</source>
        <translation>Nasycenie nad l&amp;odem poniżej 32 °F (punkt szronu, termometr oszroniony)</translation>
    </message>
    <message>
        <source>Below the triple point (%1) every state of this chart takes the saturation pressure over ice (IAPWS 2011): the saturation curve and the relative humidity refer to ice, the dew point is the frost point and the wet bulb the ice bulb. Switching keeps every point&apos;s humidity ratio and enthalpy and computes its other values again. Unticked, the chart takes saturation over water at every temperature, as classic charts do.</source>
        <translation>Poniżej punktu potrójnego (%1) każdy stan tego wykresu przyjmuje ciśnienie nasycenia nad lodem (IAPWS 2011): krzywa nasycenia i wilgotność względna odnoszą się do lodu, punkt rosy jest punktem szronu, a temperatura termometru mokrego temperaturą termometru oszronionego. Przełączenie zachowuje zawartość wilgoci i entalpię każdego punktu i oblicza na nowo jego pozostałe wartości. Bez zaznaczenia wykres przyjmuje nasycenie nad wodą w każdej temperaturze, jak klasyczne wykresy.</translation>
    </message>
</context>
<context>
    <name>CAxisDlg</name>
    <message>
        <source>C&amp;olor:</source>
        <translation>K&amp;olor:</translation>
    </message>
</context>
<context>
    <name>CMoistureAxisDlg</name>
    <message>
        <source>&amp;Minimum:</source>
        <translation>&amp;Minimum:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum:</source>
        <translation>M&amp;aksimum:</translation>
    </message>
    <message>
        <source>Main &amp;unit:</source>
        <translation>&amp;Podziałka główna:</translation>
    </message>
    <message>
        <source>&amp;Sub unit:</source>
        <translation>Podziałka pomo&amp;cnicza:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>Ką&amp;t:</translation>
    </message>
    <message>
        <source>&amp;Crossing with the other axis:</source>
        <translation>P&amp;rzecięcie z drugą osią:</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>stopni</translation>
    </message>
</context>
<context>
    <name>CEnthalpyAxisDlg</name>
    <message>
        <source>&amp;Minimum:</source>
        <translation>&amp;Minimum:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum:</source>
        <translation>M&amp;aksimum:</translation>
    </message>
    <message>
        <source>Main &amp;unit:</source>
        <translation>&amp;Podziałka główna:</translation>
    </message>
    <message>
        <source>&amp;Sub unit:</source>
        <translation>Podziałka pomo&amp;cnicza:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>Ką&amp;t:</translation>
    </message>
    <message>
        <source>&amp;Crossing with the other axis</source>
        <translation>P&amp;rzecięcie z drugą osią</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>stopni</translation>
    </message>
</context>
<context>
    <name>CGridDlg</name>
    <message>
        <source>&amp;Humidity ratio grid</source>
        <translation>Siatka zawartości &amp;wilgoci</translation>
    </message>
    <message>
        <source>&amp;Enthalpy grid</source>
        <translation>Siatka &amp;entalpii</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>C&amp;olor:</source>
        <translation>K&amp;olor:</translation>
    </message>
</context>
<context>
    <name>CIsolinesDlg</name>
    <message>
        <source>Lea&amp;ve out labels that would overlap another</source>
        <translation>Pomiń &amp;etykiety, które nakładałyby się na inne</translation>
    </message>
    <message>
        <source>Leaves out an isoline label that would overlap a label drawn before it, on the screen, in print and in exports alike. Off, every label is drawn.</source>
        <translation>Pomija etykietę izolinii, która nakładałaby się na etykietę narysowaną wcześniej, na ekranie, na wydruku i w eksporcie. Po wyłączeniu rysowane są wszystkie etykiety.</translation>
    </message>
    <message>
        <source>Isotherms</source>
        <translation>Izotermy</translation>
    </message>
    <message>
        <source>Isohumes</source>
        <translation>Izohumy</translation>
    </message>
    <message>
        <source>Isochores</source>
        <translation>Izochory</translation>
    </message>
    <message>
        <source>&amp;Draw every:</source>
        <translation>&amp;Rysuj co:</translation>
    </message>
    <message>
        <source>D&amp;raw every:</source>
        <translation>Rys&amp;uj co:</translation>
    </message>
    <message>
        <source>Dra&amp;w every:</source>
        <translation>Ry&amp;suj co:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>C&amp;olor:</source>
        <translation>K&amp;olor:</translation>
    </message>
    <message>
        <source>Co&amp;lor:</source>
        <translation>Ko&amp;lor:</translation>
    </message>
    <message>
        <source>C&amp;hange specific volume to density</source>
        <translation>Z&amp;amień objętość właściwą na gęstość</translation>
    </message>
</context>
<context>
    <name>CCursorDlg</name>
    <message>
        <source>Constant &amp;humidity ratio line</source>
        <translation>Linia stałej zawartości &amp;wilgoci</translation>
    </message>
    <message>
        <source>Constant &amp;enthalpy line</source>
        <translation>Linia stałej &amp;entalpii</translation>
    </message>
    <message>
        <source>&amp;Dry bulb isotherm</source>
        <translation>Izoterma &amp;termometru suchego</translation>
    </message>
    <message>
        <source>Dew&amp;point isotherm</source>
        <translation>Izoterma punktu &amp;rosy</translation>
    </message>
    <message>
        <source>&amp;Wet bulb isotherm</source>
        <translation>Izoterma termometru &amp;mokrego</translation>
    </message>
    <message>
        <source>Isoh&amp;ume</source>
        <translation>Izo&amp;huma</translation>
    </message>
    <message>
        <source>Is&amp;ochore</source>
        <translation>Izo&amp;chora</translation>
    </message>
    <message>
        <source>&amp;Saturation point constant humidity ratio line</source>
        <translation>Linia stałej zawartości wilgoci do punktu &amp;nasycenia</translation>
    </message>
    <message>
        <source>&amp;Color of cursor isolines:</source>
        <translation>&amp;Kolor izolinii kursora:</translation>
    </message>
    <message>
        <source>Tracing of cursor isolines</source>
        <translation>Kreślenie izolinii kursora</translation>
    </message>
</context>
<context>
    <name>CUnitsCommands</name>
    <message>
        <source>U&amp;nits</source>
        <translation>&amp;Układ jednostek</translation>
    </message>
    <message>
        <source>&amp;SI (°C, kg/kg, kJ/kg)</source>
        <translation>&amp;SI (°C, kg/kg, kJ/kg)</translation>
    </message>
    <message>
        <source>Shows and takes values in SI units</source>
        <translation>Pokazuje i przyjmuje wartości w jednostkach SI</translation>
    </message>
    <message>
        <source>SI with humidity ratio in &amp;g/kg</source>
        <translation>SI z zawartością wilgoci w &amp;g/kg</translation>
    </message>
    <message>
        <source>Shows and takes values in SI units, humidity ratios in g/kg</source>
        <translation>Pokazuje i przyjmuje wartości w jednostkach SI, zawartość wilgoci w g/kg</translation>
    </message>
    <message>
        <source>&amp;Inch-pound (°F, gr/lb, Btu/lb)</source>
        <translation>&amp;Anglosaskie (°F, gr/lb, Btu/lb)</translation>
    </message>
    <message>
        <source>Shows and takes values in inch-pound units</source>
        <translation>Pokazuje i przyjmuje wartości w jednostkach anglosaskich</translation>
    </message>
    <message>
        <source>Inch-pound with humidity ratio in &amp;lb/lb</source>
        <translation>Anglosaskie z zawartością wilgoci w &amp;lb/lb</translation>
    </message>
    <message>
        <source>Shows and takes values in inch-pound units, humidity ratios in lb/lb</source>
        <translation>Pokazuje i przyjmuje wartości w jednostkach anglosaskich, zawartość wilgoci w lb/lb</translation>
    </message>
</context>
<context>
    <name>CPsycharApp</name>
    <message>
        <source>Unknown switch %1. Name the chart files to open, or print one with /p FILE or /pt FILE PRINTER; psychar --help lists the options.</source>
        <translation>Nieznany przełącznik %1. Podaj nazwy plików wykresów do otwarcia albo wydrukuj jeden z nich przełącznikiem /p PLIK lub /pt PLIK DRUKARKA; psychar --help wymienia wszystkie opcje.</translation>
    </message>
    <message>
        <source>The switch %1 needs the name of the chart file to print.</source>
        <translation>Przełącznik %1 wymaga nazwy pliku wykresu do wydrukowania.</translation>
    </message>
    <message>
        <source>The switch %1 needs the name of the chart file and the name of the printer.</source>
        <translation>Przełącznik %1 wymaga nazwy pliku wykresu i nazwy drukarki.</translation>
    </message>
    <message>
        <source>One chart file is printed at a time; %1 is one file too many.</source>
        <translation>Drukowany jest jeden plik wykresu naraz; %1 to o jeden plik za dużo.</translation>
    </message>
</context>
<context>
    <name>HelpRequest</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Co to jest?</translation>
    </message>
</context>
<context>
    <name>CWeatherCommands</name>
    <message>
        <source>&amp;Weather data...</source>
        <translation>Dane &amp;pogodowe...</translation>
    </message>
    <message>
        <source>&amp;Weather data</source>
        <translation>Dane &amp;pogodowe</translation>
    </message>
    <message>
        <source>Remove &amp;weather data</source>
        <translation>Usuń dane &amp;pogodowe</translation>
    </message>
    <message>
        <source>Reads hourly weather data (EPW or CSV) onto the chart</source>
        <translation>Wczytuje godzinowe dane pogodowe (EPW lub CSV) na wykres</translation>
    </message>
    <message>
        <source>Shows or hides the weather data on the chart</source>
        <translation>Pokazuje lub ukrywa dane pogodowe na wykresie</translation>
    </message>
    <message>
        <source>Removes the weather data from the chart</source>
        <translation>Usuwa dane pogodowe z wykresu</translation>
    </message>
    <message>
        <source>Show weather data</source>
        <translation>Pokaż dane pogodowe</translation>
    </message>
    <message>
        <source>Hide weather data</source>
        <translation>Ukryj dane pogodowe</translation>
    </message>
    <message>
        <source>Remove weather data</source>
        <translation>Usuń dane pogodowe</translation>
    </message>
    <message>
        <source>Import weather data</source>
        <translation>Import danych pogodowych</translation>
    </message>
    <message>
        <source>The weather data could not be read from %1.

%2</source>
        <translation>Nie można odczytać danych pogodowych z %1.

%2</translation>
    </message>
    <message>
        <source>%1 hours were read. %2 lines could not be read as an hour and were left out; the first of them is line %3.</source>
        <translation>Odczytano godziny: %1. Wiersze, których nie dało się odczytać jako godziny, pominięto: %2; pierwszy z nich to wiersz %3.</translation>
    </message>
    <message>
        <source>Weather data (*.epw *.csv)</source>
        <translation>Dane pogodowe (*.epw *.csv)</translation>
    </message>
    <message>
        <source>EnergyPlus weather (*.epw)</source>
        <translation>Pogoda EnergyPlus (*.epw)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Design conditions...</source>
        <translation>Warunki o&amp;bliczeniowe...</translation>
    </message>
    <message>
        <source>Shows the design conditions of the weather data and places them as points</source>
        <translation>Pokazuje warunki obliczeniowe z danych pogodowych i wstawia je jako punkty</translation>
    </message>
    <message>
        <source>Annual &amp;energy...</source>
        <translation>Energia &amp;roczna...</translation>
    </message>
    <message>
        <source>Shows the annual energy of the unit over the weather data, process by process</source>
        <translation>Pokazuje energię roczną urządzenia w danych pogodowych, przemiana po przemianie</translation>
    </message>
    <message>
        <source>The relative humidity (phi) was read as a fraction of 1, not in percent: most of its values lie within 0 to 1, or its header says so.</source>
        <translation>Wilgotność względną (phi) odczytano jako ułamek jedności, nie w procentach: większość jej wartości mieści się między 0 a 1 lub tak podaje nagłówek.</translation>
    </message>
</context>
<context>
    <name>CWeatherDlg</name>
    <message>
        <source>Weather Data</source>
        <translation>Dane pogodowe</translation>
    </message>
    <message>
        <source>Heating design (99.6 %)</source>
        <translation>Obliczeniowe zimowe (99,6 %)</translation>
    </message>
    <message>
        <source>Cooling design (0.4 %)</source>
        <translation>Obliczeniowe letnie (0,4 %)</translation>
    </message>
    <message>
        <source>The design condition to place on the active layer.</source>
        <translation>Warunki obliczeniowe do wstawienia do aktywnego procesu.</translation>
    </message>
    <message>
        <source>The name of the new air point.</source>
        <translation>Nazwa nowego punktu powietrza.</translation>
    </message>
    <message>
        <source>&amp;Place as point</source>
        <translation>&amp;Wstaw jako punkt</translation>
    </message>
    <message>
        <source>Puts an air point at the design condition on the active layer. Undo takes it away.</source>
        <translation>Wstawia punkt powietrza o warunkach obliczeniowych do aktywnego procesu. Cofnij go usuwa.</translation>
    </message>
    <message>
        <source>Place as point</source>
        <translation>Wstaw jako punkt</translation>
    </message>
    <message>
        <source>&amp;Condition:</source>
        <translation>&amp;Warunki:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes the dialog.</source>
        <translation>Zamyka okno.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Design conditions</source>
        <translation>Warunki obliczeniowe</translation>
    </message>
    <message>
        <source>Extremes</source>
        <translation>Wartości skrajne</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Godziny:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Ciśnienie:</translation>
    </message>
    <message>
        <source>Heating dry bulb (99.6 %):</source>
        <translation>Temperatura zimowa (99,6 %):</translation>
    </message>
    <message>
        <source>Mean coincident humidity ratio:</source>
        <translation>Średnia towarzysząca zawartość wilgoci:</translation>
    </message>
    <message>
        <source>Cooling dry bulb (0.4 %):</source>
        <translation>Temperatura letnia (0,4 %):</translation>
    </message>
    <message>
        <source>Mean coincident wet bulb:</source>
        <translation>Średnia towarzysząca temperatura mokrego termometru:</translation>
    </message>
    <message>
        <source>Enthalpy (0.4 %):</source>
        <translation>Entalpia (0,4 %):</translation>
    </message>
    <message>
        <source>Lowest dry bulb:</source>
        <translation>Najniższa temperatura:</translation>
    </message>
    <message>
        <source>Highest dry bulb:</source>
        <translation>Najwyższa temperatura:</translation>
    </message>
    <message>
        <source>Highest humidity ratio:</source>
        <translation>Największa zawartość wilgoci:</translation>
    </message>
    <message>
        <source>Highest enthalpy:</source>
        <translation>Największa entalpia:</translation>
    </message>
    <message>
        <source>%1 placed.</source>
        <translation>Wstawiono %1.</translation>
    </message>
</context>
<context>
    <name>CZoneCommands</name>
    <message>
        <source>&amp;Zone...</source>
        <translation>&amp;Strefa...</translation>
    </message>
    <message>
        <source>Adds a zone to the chart: a comfort range, a data-centre envelope or bounds of your own</source>
        <translation>Dodaje strefę do wykresu: zakres komfortu, obwiednię centrum danych lub własne granice</translation>
    </message>
    <message>
        <source>Changes the selected zone's bounds, name, colour or layer</source>
        <translation>Zmienia granice, nazwę, kolor lub warstwę zaznaczonej strefy</translation>
    </message>
</context>
<context>
    <name>CZoneDlg</name>
    <message>
        <source>Dry-bulb &amp;temperature</source>
        <translation>&amp;Temperatura termometru suchego</translation>
    </message>
    <message>
        <source>st. C</source>
        <translation>st. C</translation>
    </message>
    <message>
        <source>The lowest and the highest dry-bulb temperature of the zone, in the unit beside the boxes. Leave an end empty to leave it open.</source>
        <translation>Najniższa i najwyższa temperatura termometru suchego strefy, w jednostce podanej obok pól. Puste pole pozostawia strefę otwartą z tej strony.</translation>
    </message>
    <message>
        <source>Relative &amp;humidity</source>
        <translation>&amp;Wilgotność względna</translation>
    </message>
    <message>
        <source>The lowest and the highest relative humidity of the zone, percent. Leave an end empty to leave it open.</source>
        <translation>Najniższa i najwyższa wilgotność względna strefy, w procentach. Puste pole pozostawia strefę otwartą z tej strony.</translation>
    </message>
    <message>
        <source>Humidity &amp;ratio</source>
        <translation>Zawartość wilgo&amp;ci</translation>
    </message>
    <message>
        <source>The lowest and the highest humidity ratio x of the zone, water per dry air in the unit beside the boxes. Leave an end empty to leave it open.</source>
        <translation>Najniższa i najwyższa zawartość wilgoci x strefy, woda na powietrze suche w jednostce podanej obok pól. Puste pole pozostawia strefę otwartą z tej strony.</translation>
    </message>
    <message>
        <source>&amp;Dew point</source>
        <translation>Temperatura punktu &amp;rosy</translation>
    </message>
    <message>
        <source>The lowest and the highest dew-point temperature of the zone, in the unit beside the boxes (the frost point where the chart takes saturation over ice). Leave an end empty to leave it open.</source>
        <translation>Najniższa i najwyższa temperatura punktu rosy strefy, w jednostce podanej obok pól (punkt szronu, gdy wykres przyjmuje nasycenie nad lodem). Puste pole pozostawia strefę otwartą z tej strony.</translation>
    </message>
    <message>
        <source>&amp;Enthalpy</source>
        <translation>&amp;Entalpia</translation>
    </message>
    <message>
        <source>The lowest and the highest specific enthalpy of the zone per dry air, in the unit beside the boxes. Leave an end empty to leave it open.</source>
        <translation>Najniższa i najwyższa entalpia właściwa strefy na powietrze suche, w jednostce podanej obok pól. Puste pole pozostawia strefę otwartą z tej strony.</translation>
    </message>
    <message>
        <source>Add the ASHRAE 55 &amp;limit x ≤ %1</source>
        <translation>Dodaj &amp;granicę ASHRAE 55 x ≤ %1</translation>
    </message>
    <message>
        <source>New Zone</source>
        <translation>Nowa strefa</translation>
    </message>
    <message>
        <source>Edit Zone</source>
        <translation>Edycja strefy</translation>
    </message>
    <message>
        <source>User zone</source>
        <translation>Strefa użytkownika</translation>
    </message>
    <message>
        <source>The zone to start from: the comfort ranges of EN 16798-1 category II (heating season 20 to 24 deg. C, cooling season 23 to 26 deg. C, both 25 to 60 %) and the envelopes of ASHRAE TC 9.9 for data centres (recommended: 18 to 27 deg. C, dew point -9 to 15 deg. C, at most 60 %; class A1 allowable: 15 to 32 deg. C, 8 to 80 %, dew point -12 to 17 deg. C). Choosing one writes its bounds below; &quot;User zone&quot; keeps the bounds you type.</source>
        <translation>Strefa, od której zacząć: zakresy komfortu EN 16798-1 kategorii II (sezon grzewczy 20 do 24 st. C, sezon chłodniczy 23 do 26 st. C, oba 25 do 60 %) oraz obwiednie ASHRAE TC 9.9 dla centrów danych (zalecana: 18 do 27 st. C, punkt rosy -9 do 15 st. C, najwyżej 60 %; dopuszczalna klasy A1: 15 do 32 st. C, 8 do 80 %, punkt rosy -12 do 17 st. C). Wybór wpisuje jej granice poniżej; &quot;Strefa użytkownika&quot; zachowuje granice wpisane przez Ciebie.</translation>
    </message>
    <message>
        <source>The zone to start from: the comfort ranges of EN 16798-1 category II (heating season %1 to %2, cooling season %3 to %4, both 25 to 60 %) and the envelopes of ASHRAE TC 9.9 for data centres (recommended: %5 to %6, dew point %7 to %8, at most 60 %; class A1 allowable: %9 to %10, 8 to 80 %, dew point %11 to %12). Choosing one writes its bounds below; &quot;User zone&quot; keeps the bounds you type.</source>
        <translation>Strefa, od której zacząć: zakresy komfortu EN 16798-1 kategorii II (sezon grzewczy %1 do %2, sezon chłodniczy %3 do %4, oba 25 do 60 %) oraz obwiednie ASHRAE TC 9.9 dla centrów danych (zalecana: %5 do %6, punkt rosy %7 do %8, najwyżej 60 %; dopuszczalna klasy A1: %9 do %10, 8 do 80 %, punkt rosy %11 do %12). Wybór wpisuje jej granice poniżej; &quot;Strefa użytkownika&quot; zachowuje granice wpisane przez Ciebie.</translation>
    </message>
    <message>
        <source>The name of the zone, drawn at its top. Zones of one layer have names of their own.</source>
        <translation>Nazwa strefy, rysowana przy jej górnym brzegu. Strefy jednej warstwy mają różne nazwy.</translation>
    </message>
    <message>
        <source>The colour of the zone's outline, name and translucent fill.</source>
        <translation>Kolor obrysu strefy, jej nazwy i półprzezroczystego wypełnienia.</translation>
    </message>
    <message>
        <source>The layer that holds the zone: it is shown with the layer, and the report lists the layer's points inside it. Choose another layer to move the zone there.</source>
        <translation>Warstwa, do której należy strefa: strefa jest widoczna razem z warstwą, a raport podaje punkty warstwy leżące w strefie. Wybierz inną warstwę, aby przenieść tam strefę.</translation>
    </message>
    <message>
        <source>Sets the highest humidity ratio to %1, the upper humidity limit of ASHRAE Standard 55, for example on a comfort zone.</source>
        <translation>Ustawia największą zawartość wilgoci na %1, górną granicę wilgotności normy ASHRAE 55, na przykład dla strefy komfortu.</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>W&amp;zorzec:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>La&amp;yer:</source>
        <translation>W&amp;arstwa:</translation>
    </message>
    <message>
        <source>Bounds</source>
        <translation>Granice</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>A zone named %1 is on the layer %2 already.</source>
        <translation>Na warstwie %2 jest już strefa o nazwie %1.</translation>
    </message>
    <message>
        <source>Enter a number.</source>
        <translation>Wprowadź liczbę.</translation>
    </message>
    <message>
        <source>Enter a number between %1 and %2.</source>
        <translation>Wprowadź liczbę z zakresu od %1 do %2.</translation>
    </message>
    <message>
        <source>The minimum lies above the maximum.</source>
        <translation>Minimum jest większe od maksimum.</translation>
    </message>
    <message>
        <source>Give the zone at least one bound.</source>
        <translation>Podaj co najmniej jedną granicę strefy.</translation>
    </message>
    <message>
        <source>No state of the chart meets these bounds.</source>
        <translation>Żaden stan na wykresie nie spełnia tych granic.</translation>
    </message>
</context>
<context>
    <name>CEnergyDlg</name>
    <message>
        <source>Annual Energy</source>
        <translation>Energia roczna</translation>
    </message>
    <message>
        <source>The point of outdoor air: each hour of the weather data puts it at the hour&apos;s state, and the processes after it keep their set points.</source>
        <translation>Punkt powietrza zewnętrznego: każda godzina danych pogodowych nadaje mu stan tej godziny, a następujące po nim przemiany zachowują swoje nastawy.</translation>
    </message>
    <message>
        <source>&amp;Outdoor air:</source>
        <translation>Powietrze &amp;zewnętrzne:</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Przemiana</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Ciepło</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Chłód</translation>
    </message>
    <message>
        <source>Hours in operation</source>
        <translation>Godziny pracy</translation>
    </message>
    <message>
        <source>Each process of the chain: the heat it gives the air and the cooling it takes from it over the year, and its hours in operation.</source>
        <translation>Każda przemiana ciągu: ciepło oddane powietrzu i chłód od niego odebrany w ciągu roku oraz godziny pracy.</translation>
    </message>
    <message>
        <source>&amp;Give it in the report</source>
        <translation>&amp;Podaj w raporcie</translation>
    </message>
    <message>
        <source>Marks the point as the outdoor air of the chart, so that the report ends with its annual energy. The mark is saved with the document.</source>
        <translation>Oznacza punkt jako powietrze zewnętrzne wykresu, tak aby raport kończył się jego energią roczną. Oznaczenie jest zapisywane z dokumentem.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes the dialog.</source>
        <translation>Zamyka okno.</translation>
    </message>
</context>
</TS>
