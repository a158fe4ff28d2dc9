for (const figure of document.querySelectorAll('figure.atlas')) {
  const readout = figure.parentElement.querySelector('.readout');
  for (const target of figure.querySelectorAll('.hits circle')) {
    const show = () => { readout.textContent = target.querySelector('title').textContent; };
    target.addEventListener('mouseenter', show);
    target.addEventListener('click', show);
  }
}

// The table of results: sorted by a click on a heading (again: the other way round) and
// filtered by what the field holds; without the script it is a plain table.
for (const table of document.querySelectorAll('table.results')) {
  const section = table.closest('section');
  const tools = section.querySelector('.table-tools');
  const filter = section.querySelector('.table-filter');
  const count = section.querySelector('.table-count');
  const body = table.tBodies[0];
  const rows = Array.from(body.rows);
  const total = rows.length;
  const key = (row, column) => {
    const cell = row.cells[column];
    const sort = cell.dataset.sort;
    return sort === undefined ? cell.textContent : (sort === '' ? Infinity : Number(sort));
  };
  const headings = Array.from(table.tHead.rows[0].cells);
  headings.forEach((heading, column) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'sort';
    while (heading.firstChild) button.appendChild(heading.firstChild);
    heading.appendChild(button);
    heading.setAttribute('aria-sort', 'none');
    button.addEventListener('click', () => {
      const ascending = heading.getAttribute('aria-sort') !== 'ascending';
      headings.forEach(h => h.setAttribute('aria-sort', 'none'));
      heading.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
      const sorted = rows.slice().sort((a, b) => {
        const x = key(a, column), y = key(b, column);
        const order = typeof x === 'number' ? (x === y ? 0 : x < y ? -1 : 1)
                                          : x.localeCompare(y, undefined, {numeric: true});
        return ascending ? order : -order;
      });
      for (const row of sorted) body.appendChild(row);
    });
  });
  const show = () => {
    // The words as typed, against the row's cells read one after the other.
    const wanted = filter.value.toLowerCase().trim().replace(/\s+/g, ' ');
    let shown = 0;
    for (const row of rows) {
      const text = Array.from(row.cells, c => c.textContent.trim()).join(' ').toLowerCase();
      const match = text.includes(wanted);
      row.hidden = !match;
      shown += match ? 1 : 0;
    }
    count.textContent = shown + ' / ' + total;
  };
  filter.addEventListener('input', show);
  tools.hidden = false;
  show();
}
