// The page's own texts in each language, chosen by the address (?lang=en,
// German otherwise) as the program's screen texts are. An element shows the
// text its data-text names: [label, tooltip] for a button, a paragraph's text;
// with data-text-as="label" the text is the element's name for screen readers.
// (The text without JavaScript stands in its noscript, in both languages.)
(function () {
  'use strict';
  const kPageTexts = {
    de: {
      fullscreen: ['Vollbild', 'Vollbild (Alt+Eingabe)'],
      ferrUp: ['f err ↑', 'wie die linke Maustaste: die Erregerfrequenz steigt'],
      ferrDown: ['f err ↓', 'wie die rechte Maustaste: die Erregerfrequenz fällt'],
      measure: ['Messpunkt', 'wie beide Maustasten: ein Punkt der Resonanzkurve'],
      saveData: ['Messdaten', 'Messdaten als CSV-Datei (Strg+S)'],
      saveScreen: ['Bildschirm', 'Bildschirm als PNG-Datei (F12)'],
      picture: 'Resonanz, das Programmbild: Tasten, Maus und Tippen wirken hier; F1 öffnet das ' +
               'Menü. Was das Bild zeigt, liest die Beschreibung vor (Knopf „Beschreibung“).',
      describe: ['Beschreibung', 'das Bild als Text neben dem Bild zeigen oder verbergen'],
      sound: ['Ton', 'Ton ein oder aus: seine Lautstärke folgt der Auslenkung x, ein Ticken ' +
                     'in jeder Periode des Erregers'],
      descriptionLabel: 'Beschreibung des Bildes',
      keypad: 'Tastenfeld',
      keyF1: ['F1', 'F1: das Menü'],
      keyEsc: ['Esc', 'Esc: abbrechen'],
      keyUp: ['↑', 'Pfeil hoch'],
      keyDown: ['↓', 'Pfeil runter'],
      keyLeft: ['←', 'Pfeil links'],
      keyRight: ['→', 'Pfeil rechts'],
      keyBackspace: ['⌫', 'Rücktaste'],
      keySpace: ['Leer', 'Leertaste'],
      keyExponent: ['E', 'E: der Exponent einer Zahl (5E-2)'],
      keyMinus: ['−', 'Minus'],
      keyPoint: ['.', 'Dezimalpunkt'],
      keyEnter: ['Eingabe ↵', 'Eingabetaste'],
      focusHint: 'Die Tasten gehen nirgendwohin: auf das Bild tippen oder klicken.',
      leaveForLanguage: 'Die gemessenen Punkte der Resonanzkurve stehen in keiner gespeicherten ' +
                        'Datei und gehen mit dem Wechsel der Sprache verloren (sichern: ' +
                        '„Messdaten“, Strg+S). Die Seite trotzdem auf Englisch öffnen?',
      startPlain: 'Ohne die Einstellungen der Adresse neu starten',
      closeNotice: 'Hinweis schließen',
      help: 'Resonanz läuft ganz in dieser Seite, ohne Netz und ohne Installation. Bedienung mit ' +
            'Tastatur und Maus wie im Programmfenster: F1 öffnet das Menü, Alt+Eingabe schaltet das ' +
            'Vollbild. Auf Tafeln und Tablets wirkt ein Tippen auf das Bild wie die linke Maustaste ' +
            'und das Tastenfeld wie die Tastatur; ' +
            'während einer Messung halten „f err ↑“ und „f err ↓“ die Erregerfrequenz an, ' +
            '„Messpunkt“ misst einen Punkt. Ausdrucke (Hardcopy) kommen als PNG-Datei in den ' +
            'Download-Ordner, ebenso die Messdaten als CSV-Datei (Strg+S) und der Bildschirm als ' +
            'PNG-Datei (F12).',
    },
    en: {
      fullscreen: ['Full screen', 'Full screen (Alt+Enter)'],
      ferrUp: ['f err ↑', 'as the left mouse button: the exciter frequency rises'],
      ferrDown: ['f err ↓', 'as the right mouse button: the exciter frequency falls'],
      measure: ['Measure', 'as both mouse buttons: one point of the resonance curve'],
      saveData: ['Data', 'the measured data as a CSV file (Ctrl+S)'],
      saveScreen: ['Screen', 'the screen as a PNG file (F12)'],
      picture: 'Resonanz, the program picture: keys, mouse and taps act here; F1 opens the ' +
               'menu. The description reads out what the picture shows (button “Description”).',
      describe: ['Description', 'show or hide the picture as text beside the picture'],
      sound: ['Sound', 'sound on or off: its loudness follows the displacement x, a tick at ' +
                       'each period of the exciter'],
      descriptionLabel: 'Description of the picture',
      keypad: 'Keypad',
      keyF1: ['F1', 'F1: the menu'],
      keyEsc: ['Esc', 'Esc: cancel'],
      keyUp: ['↑', 'Up arrow'],
      keyDown: ['↓', 'Down arrow'],
      keyLeft: ['←', 'Left arrow'],
      keyRight: ['→', 'Right arrow'],
      keyBackspace: ['⌫', 'Backspace'],
      keySpace: ['Space', 'Space bar'],
      keyExponent: ['E', 'E: the exponent of a number (5E-2)'],
      keyMinus: ['−', 'Minus'],
      keyPoint: ['.', 'Decimal point'],
      keyEnter: ['Enter ↵', 'Enter'],
      focusHint: 'Keys go nowhere: tap or click the picture.',
      leaveForLanguage: 'The measured points of the resonance curve are in no saved file and ' +
                        'are lost with the change of language (to save them: “Data”, Ctrl+S). ' +
                        'Open the page in German anyway?',
      startPlain: 'Start again without the settings of the address',
      closeNotice: 'Close the notice',
      help: 'Resonanz runs entirely in this page, offline and with nothing installed. Keys and ' +
            'mouse work as in the program window: F1 opens the menu, Alt+Enter switches to full ' +
            'screen. On whiteboards and tablets a tap on the picture is the left mouse button and ' +
            'the keypad is the keyboard; ' +
            'during a sweep “f err ↑” and “f err ↓” hold the exciter frequency up or down, ' +
            '“Measure” measures one point. Printouts (Hardcopy) arrive as PNG files in the ' +
            'downloads folder, and so do the measured data as a CSV file (Ctrl+S) and the screen ' +
            'as a PNG file (F12).',
    },
  };
  const language = new URLSearchParams(location.search).get('lang') === 'en' ? 'en' : 'de';
  const texts = kPageTexts[language];
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-text]')) {
    const text = texts[element.dataset.text];
    if (element.dataset.textAs === 'label') {
      element.setAttribute('aria-label', text);
    } else if (Array.isArray(text) && element.tagName === 'BUTTON') {
      element.textContent = text[0];
      element.title = text[1];
    } else if (Array.isArray(text)) {
      element.textContent = text[0];
      element.lang = text[1];
    } else {
      element.textContent = text;
    }
  }
  window.resonanzPageTexts = { language, texts: kPageTexts };
})();
