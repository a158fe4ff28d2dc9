for (const figure of document.querySelectorAll('figure.atlas')) {
  const readout = figure.parentElement.querySelector('.readout');
  for (const target of figure.querySelectorAll('.hits circle')) {
    const show = () => { readout.textContent = target.querySelector('title').textContent; };
    target.addEventListener('mouseenter', show);
    target.addEventListener('click', show);
  }
}
