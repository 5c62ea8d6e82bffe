// The lesson's address: the Link button copies the address of the current
// settings (the program writes their query), the language button opens the
// page again with the other language and the same settings.
(function () {
  'use strict';
  const link = document.getElementById('lesson-link');
  const language = document.getElementById('lesson-lang');
  const field = document.getElementById('lesson-address');
  const copied = document.getElementById('lesson-copied');
  const english = new URLSearchParams(location.search).get('lang') === 'en';
  if (english) {
    language.textContent = 'Deutsch';
    language.lang = 'de';
    language.title = 'Seite auf Deutsch / the page in German';
  }
  function settingsAddress() {
    const query = window.Module && Module.resonanzSettingsQuery ? Module.resonanzSettingsQuery() : null;
    const base = location.href.split('#')[0].split('?')[0];
    return base + '?' + (query !== null ? query : location.search.slice(1));
  }
  link.addEventListener('click', () => {
    const address = settingsAddress();
    field.value = address;
    field.hidden = false;
    field.focus();
    field.select();
    const say = done => {
      copied.textContent = done ? 'kopiert / copied' : 'markiert: Strg+C / selected: Ctrl+C';
    };
    const byCommand = () => { try { return document.execCommand('copy'); } catch (e) { return false; } };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(address).then(() => say(true), () => say(byCommand()));
    else
      say(byCommand());
  });
  // The address carries the settings; the measured points cannot go with
  // it, so the button asks first while one is in no saved file.
  language.addEventListener('click', () => {
    const page = window.Module && Module.resonanzPage;
    if (page && page.unsavedPoints() &&
        !window.confirm(window.resonanzPageTexts.texts[english ? 'en' : 'de'].leaveForLanguage))
      return;
    if (page) page.leaving = true;  // asked already: the browser need not ask again
    const address = new URL(settingsAddress());
    address.searchParams.set('lang', english ? 'de' : 'en');
    location.href = address.href;
  });
})();
